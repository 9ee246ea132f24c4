#pragma once

#include "Tessary/State/BaseGameState.h"

// The lobby mode: binds the lobby's UI, creates the main world on the first visit, tells the UI the scene is up
// and runs the player's main world with its play sub-states.
class LobbyRunState : public Tessary::BaseGameState {
public:
    void OnEnter() override;
    // The world leaves first, then the timer, manager talk, burning and alarms.
    void OnExit() override;
};
