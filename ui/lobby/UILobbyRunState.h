#pragma once

#include "Tessary/State/BaseUIState.h"

// The lobby's screen while the lobby runs: the lobby frame's sub-states and the world's HUD beside it and the
// lobby's popups, one at a time; it closes its popups when the lobby is left.
class UILobbyRunState : public Tessary::BaseUIState {
public:
    // The toast, top-bar, navigation, tutorial and drone sub-states, in that order.
    void OnEnter() override;
    void OnExit() override;
    // The open popups and the framework's popup messages first, then the lobby's popup table, then the HUD.
    void OnEvent(Tessary::EventMessage* msg) override;
    void OnNothingPopupToClose() override;
};
