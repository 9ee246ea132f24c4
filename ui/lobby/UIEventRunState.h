#pragma once

#include "Tessary/State/BaseUIState.h"

// The event world's screen while it runs; it closes its popups when the event mode is left.
class UIEventRunState : public Tessary::BaseUIState {
public:
    // The tutorial runs beside the screen while it is up.
    void OnEnter() override;
    void OnExit() override;
    // "OpenUIPopPachinko" stacks a new pachinko popup each time.
    void OnEvent(Tessary::EventMessage* msg) override;
};
