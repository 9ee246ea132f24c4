#pragma once

#include "Tessary/State/BaseUIState.h"

// The lobby's screen while the lobby runs; it starts the world's HUD and closes its popups when the lobby is left.
class UILobbyRunState : public Tessary::BaseUIState {
public:
    // The tutorial runs beside the screen while it is up.
    void OnEnter() override;
    void OnExit() override;
    // Opens the generic dialogs one at a time; after its own handling, every message goes on to the HUD
    // elements.
    void OnEvent(Tessary::EventMessage* msg) override;
};
