#pragma once

#include <memory>
#include <string_view>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/EventMessageManager.h"
#include "Tessary/Event/IEventParam.h"
#include "Tessary/Event/SendParam.h"
#include "Tessary/FSM/MultiFiniteStateMachine.h"
#include "Tessary/FSM/SingleFiniteStateMachine.h"
#include "Tessary/FSM/StateClass.h"
#include "Tessary/Singleton/MonoSingletonWithCreateDontDestory.h"
#include "Tessary/State/BaseUIState.h"
#include "Tessary/State/BaseUISubState.h"
#include "platform/engine/Type.h"

namespace Tessary {

// The persistent owner of the UI's screen machine (with rollback history), its sub-state machine and the UI bus;
// it also turns the device back key into "OnClickBackKey". A message goes to the current screen, then to the
// screen waiting to switch in, then to the sub-states, newest first; each passes it to its popups first.
class UIStateManager : public MonoSingletonWithCreateDontDestory<UIStateManager> {
public:
    using MainMachine = SingleFiniteStateMachine<UIStateManager>;
    using SubMachine = MultiFiniteStateMachine<UIStateManager>;

    // --- the screen machine ---
    // Prepares the screen now (parameters set) and switches to it at the next per-frame step.
    template <class T>
    T* SetNextState(IEventParamPtr nextParams = nullptr)
    {
        return MainFSM ? dynamic_cast<T*>(MainFSM->SetNextState(StateClass::Of<T>(), std::move(nextParams))) : nullptr;
    }
    template <class T>
    T* SetNextStateImmediately(IEventParamPtr nextParams = nullptr)
    {
        return MainFSM ? dynamic_cast<T*>(MainFSM->SetNextStateImmediately(StateClass::Of<T>(), std::move(nextParams)))
                       : nullptr;
    }
    BaseUIState* GetCurState() const;

    // The current screen is of that class or a subclass, or a current sub-state is of exactly that class.
    bool IsState(platform::Type type) const;
    template <class T>
    bool IsState() const
    {
        return IsState(platform::Type::Of<T>());
    }

    // --- the sub-state machine ---
    // A pending addition first, then a current one, of that class or a subclass; none while waiting for removal.
    BaseUISubState* GetSubState(platform::Type type) const;
    template <class T>
    T* GetSubState() const
    {
        return dynamic_cast<T*>(GetSubState(platform::Type::Of<T>()));
    }
    BaseUISubState* AddSubState(const StateClass& type, IEventParamPtr nextParams = nullptr);
    template <class T>
    T* AddSubState(IEventParamPtr nextParams = nullptr)
    {
        return dynamic_cast<T*>(AddSubState(StateClass::Of<T>(), std::move(nextParams)));
    }
    BaseUISubState* AddSubStateImmediately(const StateClass& type, IEventParamPtr nextParams = nullptr);
    template <class T>
    T* AddSubStateImmediately(IEventParamPtr nextParams = nullptr)
    {
        return dynamic_cast<T*>(AddSubStateImmediately(StateClass::Of<T>(), std::move(nextParams)));
    }
    void RemoveSubState(platform::Type type);
    void RemoveSubStateImmediately(platform::Type type);
    template <class T>
    void RemoveSubState()
    {
        RemoveSubState(platform::Type::Of<T>());
    }
    template <class T>
    void RemoveSubStateImmediately()
    {
        RemoveSubStateImmediately(platform::Type::Of<T>());
    }
    void RemoveSubState(BaseUISubState* state);
    void RemoveSubStateImmediately(BaseUISubState* state);

    // --- the UI bus ---
    void OnEvent(EventMessage* msg, bool isAutoRemove);

    static void Send(std::string_view msg);
    template <class T1>
    static void Send(std::string_view msg, const T1& t1)
    {
        if (IsValid())
            Deliver(msg, SendParam::One(t1));
    }
    template <class T1, class T2>
    static void Send(std::string_view msg, const T1& t1, const T2& t2)
    {
        if (IsValid())
            Deliver(msg, SendParam::Many(t1, t2));
    }
    template <class T1, class T2, class T3>
    static void Send(std::string_view msg, const T1& t1, const T2& t2, const T3& t3)
    {
        if (IsValid())
            Deliver(msg, SendParam::Many(t1, t2, t3));
    }
    // Delivers and hands the message to the caller; releasing the handle gives it back. None without a manager.
    static EventMessage::Ptr SendDontRemove(std::string_view msg, IEventParamPtr ps);

    std::unique_ptr<MainMachine> MainFSM;
    std::unique_ptr<SubMachine> SubFSM;

protected:
    void Awake() override;
    // The screen machine's step, the sub machine's step, then the back key.
    void Update() override;
    void LateUpdate() override;

private:
    static void Deliver(std::string_view msg, IEventParamPtr ps);
};

}  // namespace Tessary
