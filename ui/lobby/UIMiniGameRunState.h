#pragma once

#include <string>

#include "Tessary/State/BaseUIState.h"

// The mini-game's screen while it runs: its starter, play and result popups for the world whose mini-game is
// played; it closes its popups when the mini-game is left.
class UIMiniGameRunState : public Tessary::BaseUIState {
public:
    // The single text parameter, when present, is the world key.
    void SetParams(Tessary::IEventParamPtr stateParams) override;
    // Opens the starter.
    void OnEnter() override;
    void OnExit() override;
    // Its own table first, the open popups and the framework's popup messages after.
    void OnEvent(Tessary::EventMessage* msg) override;

    std::string _worldKey;
};
