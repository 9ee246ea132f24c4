#pragma once

#include "modes/WorldStateBase.h"

// Runs the player's main world while the lobby is up: the start-up routine builds the factories, starts the
// music and shows, one after another, the popups of arriving in a world; only then does the world run.
class WorldState : public WorldStateBase {
protected:
    // Also the story's sound restore and the gold rush's screen.
    bool HandleEvent(Tessary::EventMessage* msg) override;
    void PlayWorldBgm(SoundManager& sound) override;
};
