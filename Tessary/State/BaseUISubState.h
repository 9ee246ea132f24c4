#pragma once

#include "Tessary/State/BaseManagedState.h"
#include "Tessary/State/UIState.h"

namespace platform {
class Transform;
}

namespace Tessary {

class UIStateManager;

// A UI sub-state beside the screen (toast layer, top bar, navigation and its tabs, ...) and the base of every
// popup. As a popup it is chained to the popups below and above it in its holder's stack.
class BaseUISubState : public BaseManagedState<UIStateManager, UIState> {
public:
    // The inherited exit (parameters cleared), then its popups close.
    void OnExit() override;

    // The transform the navigation moves for a tab transition; none in the base.
    virtual platform::Transform* OwnerView() { return nullptr; }
    // Called on a popup that refused to close.
    virtual void OnBlockClosePopup() {}
    virtual void SetNextPopup(BaseUISubState* popup) { NextState = popup; }

    BaseUISubState* PreState = nullptr;
    BaseUISubState* NextState = nullptr;
};

}  // namespace Tessary
