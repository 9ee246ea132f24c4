#pragma once

#include "Tessary/State/BaseUIState.h"

// The event world's screen while it runs; it closes its popups when the event mode is left.
class UIEventRunState : public Tessary::BaseUIState {
public:
    // The tutorial runs beside the screen while it is up.
    void OnEnter() override;
    void OnExit() override;
    // Opens the generic dialogs, stacking them.
    void OnEvent(Tessary::EventMessage* msg) override;
};
