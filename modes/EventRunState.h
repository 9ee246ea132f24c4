#pragma once

#include "Tessary/State/BaseGameState.h"

// The event mode: binds the event scene's UI, creates the player's world of the current event kind on its first
// visit and runs it with the event world's play sub-states.
class EventRunState : public Tessary::BaseGameState {
public:
    void OnEnter() override;
    // The timer leaves first, then the world, manager talk, burning and alarms.
    void OnExit() override;
};
