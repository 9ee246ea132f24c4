#pragma once

#include <memory>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/IEventParam.h"
#include "Tessary/FSM/FiniteState.h"
#include "Tessary/FSM/MultiFiniteStateMachine.h"
#include "Tessary/FSM/StateClass.h"
#include "Tessary/State/RemoveType.h"
#include "platform/engine/Type.h"

namespace Tessary {

class BaseUISubState;
class UIStateManager;

// The base of every UI state, main screen, sub-state and popup alike. Each carries its own popup machine, so
// popups open on top of the state that opened them and close with it.
class UIState : public FiniteState<UIStateManager> {
public:
    using PopupMachine = MultiFiniteStateMachine<UIStateManager>;

    // Stores the parameters and starts afresh: no popups, no holder, active, and a new, empty popup machine.
    void SetParams(IEventParamPtr stateParams) override;
    // The state's own step, then its popup machine's.
    void OnUpdate() override;
    void OnLateUpdate() override;

    // The hook that opening a popup of the class already on top calls instead of opening a second one.
    virtual void SetOpen(IEventParamPtr nextParams) { (void)nextParams; }
    // Passed on to the top popup when one is open; otherwise they set or clear IsActive.
    virtual void OnActive();
    virtual void OnInactive();
    virtual bool IsLockClose() { return false; }
    // Closes the top popup; below, with re-activation of the one that becomes top when isActive is set.
    virtual RemoveType RemovePopup(bool isActive);
    // Closes popups from the top until none is left or a lock-closed one refuses.
    virtual RemoveType RemoveAllPopup();
    // A UI-bus message: handed to the open popups, newest first. Screens add their handling around it.
    virtual void OnEvent(EventMessage* msg);

    // Opens a popup of that class on top of this state's stack, entered at once; none while this state is
    // inactive or when the class is not a popup state.
    BaseUISubState* AddPopup(const StateClass& type, IEventParamPtr nextParams = nullptr);
    // Closes one popup of this stack (its own popups first): Popup when it closed, Child combined with the
    // child's result when something above it in its own stack closed or refused, Block when it is lock-closed.
    RemoveType RemovePopup(BaseUISubState* popup, bool isActive);
    // Closes every open popup of exactly that class anywhere in this state's tree, the lowest of a stack first;
    // the result of the last closing, Nothing when none matched.
    RemoveType RemovePopup(platform::Type type, bool isActive);

    UIState* Parent = nullptr;
    BaseUISubState* CurPopup = nullptr;
    std::unique_ptr<PopupMachine> PopupFSM;
    bool IsActive = false;
};

}  // namespace Tessary
