#pragma once

#include "Tessary/State/BaseGameState.h"

// The lobby mode: binds the lobby's UI, creates the main world on the first visit and tells the UI the scene is
// up.
class LobbyRunState : public Tessary::BaseGameState {
public:
    void OnEnter() override;
};
