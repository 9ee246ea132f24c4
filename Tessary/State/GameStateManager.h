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
#include "Tessary/State/BaseGameState.h"
#include "Tessary/State/BaseGameSubState.h"
#include "platform/engine/Type.h"

namespace Tessary {

// The persistent owner of the game's two machines and of the game bus: the main machine holds the current mode
// state, the sub machine the sub-states beside it. Every frame it updates the main machine, then the sub
// machine; a message goes to the mode state, then to every running sub-state, oldest first.
class GameStateManager : public MonoSingletonWithCreateDontDestory<GameStateManager> {
public:
    using MainMachine = SingleFiniteStateMachine<GameStateManager>;
    using SubMachine = MultiFiniteStateMachine<GameStateManager>;

    // --- the main machine ---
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
    // The current mode state; none when there is none or it is of another kind.
    BaseGameState* GetCurrentState() const;

    // --- the sub machine ---
    // A queued addition first, then a running one, of that class or a subclass; none while queued for removal.
    BaseGameSubState* GetSubState(platform::Type type) const;
    template <class T>
    T* GetSubState() const
    {
        return dynamic_cast<T*>(GetSubState(platform::Type::Of<T>()));
    }
    // The current mode state is of that class or a subclass, or a running sub-state is of exactly that class.
    bool IsState(platform::Type type) const;
    template <class T>
    bool IsState() const
    {
        return IsState(platform::Type::Of<T>());
    }

    // Queued: enters at the sub machine's next addition phase (this frame's when asked from the mode's update).
    BaseGameSubState* AddSubState(const StateClass& type, IEventParamPtr nextParams = nullptr);
    template <class T>
    T* AddSubState(IEventParamPtr nextParams = nullptr)
    {
        return dynamic_cast<T*>(AddSubState(StateClass::Of<T>(), std::move(nextParams)));
    }
    // Now: its OnEnter has run when the call returns.
    BaseGameSubState* AddSubStateImmediately(const StateClass& type, IEventParamPtr nextParams = nullptr);
    template <class T>
    T* AddSubStateImmediately(IEventParamPtr nextParams = nullptr)
    {
        return dynamic_cast<T*>(AddSubStateImmediately(StateClass::Of<T>(), std::move(nextParams)));
    }
    // Every running sub-state of exactly that class; queued additions of it are withdrawn.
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
    void RemoveSubState(BaseGameSubState* state);
    void RemoveSubStateImmediately(BaseGameSubState* state);

    // --- the game bus ---
    // Delivers synchronously and depth-first; with isAutoRemove the message is cleared once delivery is over.
    void OnEvent(EventMessage* msg, bool isAutoRemove);

    // Sends on the game bus. Nothing at all happens, and nothing is created, while no manager exists.
    static void Send(std::string_view msg);
    // One value: a tuple is the parameter itself, a null reference gives none, anything else is wrapped.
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
    // Delivers and hands the message to the caller, who reads the reply (OutParams); releasing the handle gives
    // the message back to the pool. None while no manager exists.
    static EventMessage::Ptr SendEventMessageDontRemove(std::string_view msg, IEventParamPtr ps);

    std::unique_ptr<MainMachine> MainFSM;
    std::unique_ptr<SubMachine> SubFSM;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    static void Deliver(std::string_view msg, IEventParamPtr ps);
};

}  // namespace Tessary
