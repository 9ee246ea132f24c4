#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/EventMessageManager.h"
#include "Tessary/Event/IEventParam.h"
#include "Tessary/Event/SendParam.h"
#include "Tessary/FSM/MultiFiniteStateMachine.h"
#include "Tessary/FSM/SingleFiniteStateMachine.h"
#include "Tessary/FSM/StateClass.h"
#include "Tessary/Singleton/MonoSingletonWithCreateDontDestory.h"
#include "platform/engine/Type.h"

namespace Tessary {

// What the game and the UI manager share: a persistent singleton owning a main machine and a sub machine of
// TSubState, the sub-state operations, and the bus's Send overloads. TManager supplies Awake (how its machines
// are made) and OnEvent(EventMessage*, bool), since the two buses deliver in different orders.
template <class TManager, class TSubState>
class BaseStateManager : public MonoSingletonWithCreateDontDestory<TManager> {
    using Singleton = MonoSingletonWithCreateDontDestory<TManager>;

public:
    using MainMachine = SingleFiniteStateMachine<TManager>;
    using SubMachine = MultiFiniteStateMachine<TManager>;

    // --- the main machine ---
    template <class T>
    T* SetNextState(IEventParamPtr nextParams = nullptr) {
        return MainFSM ? dynamic_cast<T*>(MainFSM->SetNextState(StateClass::Of<T>(), std::move(nextParams))) : nullptr;
    }
    template <class T>
    T* SetNextStateImmediately(IEventParamPtr nextParams = nullptr) {
        return MainFSM ? dynamic_cast<T*>(MainFSM->SetNextStateImmediately(StateClass::Of<T>(), std::move(nextParams)))
                       : nullptr;
    }

    // The current main state is of that class or a subclass, or a running sub-state is of exactly that class.
    bool IsState(platform::Type type) const {
        return (MainFSM && MainFSM->IsCurrentState(type)) || (SubFSM && SubFSM->IsCurrentState(type));
    }
    template <class T>
    bool IsState() const {
        return IsState(platform::Type::Of<T>());
    }

    // --- the sub machine ---
    // A queued addition first, then a running one, of that class or a subclass; none while queued for removal.
    TSubState* GetSubState(platform::Type type) const {
        return SubFSM ? dynamic_cast<TSubState*>(SubFSM->GetCurrState(type)) : nullptr;
    }
    template <class T>
    T* GetSubState() const {
        return dynamic_cast<T*>(GetSubState(platform::Type::Of<T>()));
    }

    // Queued: enters at the sub machine's next addition phase (this frame's when asked from the main state's update).
    TSubState* AddSubState(const StateClass& type, IEventParamPtr nextParams = nullptr) {
        return SubFSM ? dynamic_cast<TSubState*>(SubFSM->SetNextState(type, std::move(nextParams))) : nullptr;
    }
    template <class T>
    T* AddSubState(IEventParamPtr nextParams = nullptr) {
        return dynamic_cast<T*>(AddSubState(StateClass::Of<T>(), std::move(nextParams)));
    }
    // Now: its OnEnter has run when the call returns.
    TSubState* AddSubStateImmediately(const StateClass& type, IEventParamPtr nextParams = nullptr) {
        return SubFSM ? dynamic_cast<TSubState*>(SubFSM->SetNextStateImmediately(type, std::move(nextParams)))
                      : nullptr;
    }
    template <class T>
    T* AddSubStateImmediately(IEventParamPtr nextParams = nullptr) {
        return dynamic_cast<T*>(AddSubStateImmediately(StateClass::Of<T>(), std::move(nextParams)));
    }
    // Every running sub-state of exactly that class; queued additions of it are withdrawn.
    void RemoveSubState(platform::Type type) {
        if (SubFSM) SubFSM->SetRemoveState(type, true);
    }
    void RemoveSubStateImmediately(platform::Type type) {
        if (SubFSM) SubFSM->SetRemoveStateImmediately(type);
    }
    template <class T>
    void RemoveSubState() {
        RemoveSubState(platform::Type::Of<T>());
    }
    template <class T>
    void RemoveSubStateImmediately() {
        RemoveSubStateImmediately(platform::Type::Of<T>());
    }
    void RemoveSubState(TSubState* state) {
        if (SubFSM) SubFSM->SetRemoveState(state, true);
    }
    void RemoveSubStateImmediately(TSubState* state) {
        if (SubFSM) SubFSM->SetRemoveStateImmediately(state);
    }

    // --- the bus ---
    // Sends on this manager's bus. Nothing at all happens, and nothing is created, while no manager exists.
    static void Send(std::string_view msg) {
        if (Singleton::IsValid()) Deliver(msg, nullptr);
    }
    // One value: a tuple is the parameter itself, a null reference gives none, anything else is wrapped.
    template <class T1>
    static void Send(std::string_view msg, const T1& t1) {
        if (Singleton::IsValid()) Deliver(msg, SendParam::One(t1));
    }
    template <class T1, class T2>
    static void Send(std::string_view msg, const T1& t1, const T2& t2) {
        if (Singleton::IsValid()) Deliver(msg, SendParam::Many(t1, t2));
    }
    template <class T1, class T2, class T3>
    static void Send(std::string_view msg, const T1& t1, const T2& t2, const T3& t3) {
        if (Singleton::IsValid()) Deliver(msg, SendParam::Many(t1, t2, t3));
    }
    template <class T1, class T2, class T3, class T4>
    static void Send(std::string_view msg, const T1& t1, const T2& t2, const T3& t3, const T4& t4) {
        if (Singleton::IsValid()) Deliver(msg, SendParam::Many(t1, t2, t3, t4));
    }

    std::unique_ptr<MainMachine> MainFSM;
    std::unique_ptr<SubMachine> SubFSM;

protected:
    // The main machine's step, then the sub machine's.
    void Update() override {
        if (MainFSM) MainFSM->Update();
        if (SubFSM) SubFSM->Update();
    }
    void LateUpdate() override {
        if (MainFSM) MainFSM->LateUpdate();
        if (SubFSM) SubFSM->LateUpdate();
    }

    // Delivers and hands the message to the caller, who reads the reply; none while no manager exists.
    static EventMessage::Ptr DeliverDontRemove(std::string_view msg, IEventParamPtr ps) {
        if (!Singleton::IsValid()) return nullptr;
        EventMessage::Ptr message = EventMessageManager::CreateMessage(msg, std::move(ps));
        TManager::Instance()->OnEvent(message.get(), false);
        return message;
    }

    // Clears the message when OnEvent is left, also when a handler throws; the sender's handle gives it back
    // to the pool.
    class AutoRemove {
    public:
        AutoRemove(EventMessage* msg, bool enabled) : msg_(msg), enabled_(enabled) {}
        ~AutoRemove() {
            if (enabled_) msg_->Remove();
        }
        AutoRemove(const AutoRemove&) = delete;
        AutoRemove& operator=(const AutoRemove&) = delete;

    private:
        EventMessage* msg_;
        bool enabled_;
    };

private:
    static void Deliver(std::string_view msg, IEventParamPtr ps) {
        EventMessage::Ptr message = EventMessageManager::CreateMessage(msg, std::move(ps));
        TManager::Instance()->OnEvent(message.get(), true);
    }
};

}  // namespace Tessary
