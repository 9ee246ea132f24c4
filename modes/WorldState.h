#pragma once

#include "Tessary/FSM/StateClass.h"
#include "modes/WorldStateBase.h"

// Runs the player's main world while the lobby is up: the start-up routine builds the factories, starts the
// music and shows, one after another, the popups of arriving in a world; only then does the world run.
class WorldState : public WorldStateBase {
public:
    // Leaving the world (a scene change) takes the gold rush's screen with it, so that its exit runs.
    void OnExit() override;

protected:
    // Also the story's sound restore and the gold rush's screen.
    bool HandleEvent(Tessary::EventMessage* msg) override;
    void PlayWorldBgm(SoundManager& sound) override;

private:
    // The gold rush screen state this world added and has not removed yet.
    Tessary::StateClass rushState_;
};
