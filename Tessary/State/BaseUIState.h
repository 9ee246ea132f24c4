#pragma once

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/IEventParam.h"
#include "Tessary/State/UIState.h"

namespace Tessary {

class UIStateManager;

// A main screen state of the UI manager (title, lobby, mini-game, event; each mode's Ready and Run).
class BaseUIState : public UIState {
public:
    // UIState's set-up, then the owner from the machine; the back key starts unlocked.
    void SetParams(IEventParamPtr stateParams) override;
    // The inherited exit (parameters cleared), then its popups close.
    void OnExit() override;
    // Hands the message to the open popups first.
    void OnEvent(EventMessage* msg) override;
    FiniteState* SetNextState(const StateClass& type, IEventParamPtr nextParams) override;

    // The back key arrived with no popup open.
    virtual void OnNothingPopupToClose() {}

    UIStateManager* Owner = nullptr;
    bool IsGloablLockBackKey = false;
};

}  // namespace Tessary
