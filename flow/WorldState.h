#pragma once

#include <string>

#include "flow/WorldStateBase.h"

// Runs the player's main world while the lobby is up: the start-up routine builds the factories, starts the
// music and shows, one after another, the popups of arriving in a world; only then does the world run.
class WorldState : public WorldStateBase {
public:
    platform::Routine WorldStartCo() override;

    // Whether the world before this one lies in another chapter; false for the first world.
    static bool IsChapterChanged(const std::string& worldKey);

protected:
    // Also the story's sound restore and the gold rush's screen.
    bool HandleEvent(Tessary::EventMessage* msg) override;
};
