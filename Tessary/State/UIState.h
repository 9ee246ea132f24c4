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

    // As AddPopup, except that when the top popup is of exactly that class it gets SetOpen and is answered.
    BaseUISubState* AddSinglePopup(const StateClass& type, IEventParamPtr nextParams = nullptr);
    // Closes the top popup (no re-activation), then, unless it refused and while still active, opens one.
    BaseUISubState* CloseAddPopup(const StateClass& type, IEventParamPtr nextParams = nullptr);
    BaseUISubState* CloseAddPopup(platform::Type closeType, const StateClass& openType,
                                  IEventParamPtr nextParams = nullptr);
    // Climbs parentCount holders up (each state on the way active, each with a holder while the count is above
    // 0; otherwise none), then does the same there. 0 is this state.
    BaseUISubState* RecursiveAddParentPopup(int parentCount, const StateClass& type,
                                            IEventParamPtr nextParams = nullptr);
    BaseUISubState* RecursiveAddParentSinglePopup(int parentCount, const StateClass& type,
                                                  IEventParamPtr nextParams = nullptr);
    BaseUISubState* RecursiveCloseAddParentPopup(int parentCount, const StateClass& type,
                                                 IEventParamPtr nextParams = nullptr);
    BaseUISubState* RecursiveCloseAddParentPopup(int parentCount, platform::Type closeType, const StateClass& type,
                                                 IEventParamPtr nextParams = nullptr);

    // Opens a popup at position index of the open list instead of on top, linked between its neighbours there;
    // the top popup and the active flags stay as they are.
    BaseUISubState* InsertPopup(int index, const StateClass& type, IEventParamPtr nextParams = nullptr);
    BaseUISubState* InsertSinglePopup(int index, const StateClass& type, IEventParamPtr nextParams = nullptr);
    BaseUISubState* CloseInsertPopup(int index, const StateClass& type, IEventParamPtr nextParams = nullptr);
    BaseUISubState* CloseInsertPopup(int index, platform::Type closeType, const StateClass& openType,
                                     IEventParamPtr nextParams = nullptr);

    // Looks through the whole tree from its root screen for an open popup of exactly that class; at the first
    // one found, closes it with everything above it and opens a new one in its place. Without one, AddPopup.
    BaseUISubState* SetPopup(const StateClass& type, IEventParamPtr nextParams = nullptr);
    BaseUISubState* SetSinglePopup(const StateClass& type, IEventParamPtr nextParams = nullptr);
    BaseUISubState* SetParentPopup(const StateClass& type, IEventParamPtr nextParams = nullptr);
    BaseUISubState* RecursiveSetParentPopup(int parentCount, const StateClass& type,
                                            IEventParamPtr nextParams = nullptr);
    BaseUISubState* RecursiveSetParentSinglePopup(int parentCount, const StateClass& type,
                                                  IEventParamPtr nextParams = nullptr);
    BaseUISubState* CloseSetPopup(const StateClass& type, IEventParamPtr nextParams = nullptr);
    BaseUISubState* CloseSetPopup(platform::Type closeType, const StateClass& openType,
                                  IEventParamPtr nextParams = nullptr);
    BaseUISubState* RecursiveCloseSetParentPopup(int parentCount, const StateClass& type,
                                                 IEventParamPtr nextParams = nullptr);
    BaseUISubState* RecursiveCloseSetParentPopup(int parentCount, platform::Type closeType, const StateClass& type,
                                                 IEventParamPtr nextParams = nullptr);

    bool IsEmptyPopup() const { return CurPopup == nullptr; }
    // The open or pending popup of that class or a subclass in this state's own machine.
    BaseUISubState* FindSubPopup(platform::Type type) const;
    // The same among this popup's siblings, in its holder's machine.
    BaseUISubState* FindPopup(platform::Type type) const;
    bool IsCurrentPopupState(platform::Type type) const { return FindSubPopup(type) != nullptr; }
    // Closes its own popups, then, unless one of them refused, asks its holder to close this one.
    RemoveType SelfRemove(bool isActive);

    UIState* Parent = nullptr;
    BaseUISubState* CurPopup = nullptr;
    std::unique_ptr<PopupMachine> PopupFSM;
    bool IsActive = false;

private:
    // The state parentCount holders up, when every state on the way is active; none otherwise.
    UIState* ClimbActive(int parentCount);
};

}  // namespace Tessary
