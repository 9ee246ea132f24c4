#pragma once

#include "Tessary/State/BaseUIState.h"

// The lobby's screen while the lobby runs; it closes its popups when the lobby is left.
class UILobbyRunState : public Tessary::BaseUIState {
public:
    // The tutorial runs beside the screen while it is up.
    void OnEnter() override;
    void OnExit() override;
    // Opens the generic dialogs one at a time.
    void OnEvent(Tessary::EventMessage* msg) override;
};
