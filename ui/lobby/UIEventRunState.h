#pragma once

#include "Tessary/State/BaseUIState.h"

// The event world's screen while it runs: the lobby frame's sub-states for the event's world and the world's HUD,
// and the event world's popups, most of them stacked; it closes its popups when the event world is left.
class UIEventRunState : public Tessary::BaseUIState {
public:
    // The lobby's sub-states, for the current event world's type, read once here.
    void OnEnter() override;
    void OnExit() override;
    // The open popups and the framework's popup messages first, then the event world's popup table, then the HUD.
    void OnEvent(Tessary::EventMessage* msg) override;
    void OnNothingPopupToClose() override;
};
