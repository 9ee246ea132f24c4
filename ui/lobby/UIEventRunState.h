#pragma once

#include "Tessary/State/BaseUIState.h"

// The event world's screen while it runs; it starts the world's HUD and closes its popups when the event mode is
// left.
class UIEventRunState : public Tessary::BaseUIState {
public:
    // The tutorial runs beside the screen while it is up.
    void OnEnter() override;
    void OnExit() override;
    // Opens the generic dialogs, stacking them; after its own handling, every message goes on to the HUD elements.
    void OnEvent(Tessary::EventMessage* msg) override;
};
