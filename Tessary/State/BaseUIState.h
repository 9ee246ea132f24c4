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
    // Hands the message to the open popups first, then handles the framework's popup messages: "ClearPopup",
    // "ClosePopup", "ClosePopupSelf" (an EventParam<platform::Type>), "OnClickBackKey" and "LockBackKey".
    void OnEvent(EventMessage* msg) override;
    FiniteState* SetNextState(const StateClass& type, IEventParamPtr nextParams) override;

    // The back key arrived with no popup open.
    virtual void OnNothingPopupToClose() {}

    // Closes popups from the top until none is left or the top one is lock-closed.
    void ClearPopup();
    // Closes the top popup's own top popup, or the top popup itself when it has none.
    void ClosePopup();

    UIStateManager* Owner = nullptr;
    bool IsGloablLockBackKey = false;
};

}  // namespace Tessary
