#pragma once

#include <string>
#include <utility>

#include "Tessary/Event/IEventParam.h"
#include "Tessary/FSM/ChangeStateInfo.h"
#include "Tessary/FSM/FiniteStateBase.h"
#include "Tessary/FSM/FiniteStateMachine.h"
#include "Tessary/FSM/StateClass.h"

namespace Tessary {

// The base of every state of a machine owned by a T. A machine makes a state once, on its first request,
// and keeps it for reuse after every exit, so a state resets in SetParams or OnEnter what must start afresh.
template <class T>
class FiniteState : public FiniteStateBase {
public:
    FiniteState() = default;
    ~FiniteState() override = default;
    FiniteState(const FiniteState&) = delete;
    FiniteState& operator=(const FiniteState&) = delete;

    // Called once, right after the machine has made the instance.
    virtual void Init(FiniteStateMachine<T>* machine) { Machine = machine; }
    // Called on every request of this state, before any exit or entry of that switch.
    virtual void SetParams(IEventParamPtr stateParams) { StateParams = std::move(stateParams); }
    virtual std::string PrintLog() { return std::string(); }

    // Forwarded to the owning machine; nothing happens before the state has one.
    virtual FiniteState* SetNextState(const StateClass& type, IEventParamPtr nextParams) {
        return Machine ? Machine->SetNextState(type, std::move(nextParams)) : nullptr;
    }
    virtual FiniteState* SetNextStateImmediately(const StateClass& type, IEventParamPtr nextParams) {
        return Machine ? Machine->SetNextStateImmediately(type, std::move(nextParams)) : nullptr;
    }
    virtual FiniteState* SetNextStateImmediatelyWithoutOnEnter(const StateClass& type, IEventParamPtr nextParams) {
        return Machine ? Machine->SetNextStateImmediatelyWithoutOnEnter(type, std::move(nextParams)) : nullptr;
    }

    virtual void OnEnter() {}
    virtual void OnExit() { StateParams.reset(); }
    virtual void OnReset() { IsOnEnter = true; }
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnDrawGizmos() {}
    virtual void OnGUI() {}

    // The record of this state for the rollback history: its own class and its current parameters.
    ChangeStateInfo GenerateChangeStateInfo() const { return ChangeStateInfo(ownClass_, StateParams); }
    bool HasParam(int idx) const { return StateParams != nullptr && idx < StateParams->Length(); }

    // When false at the moment the state is switched in, its OnEnter is skipped once; OnReset re-arms it.
    bool IsOnEnter = true;
    IEventParamPtr StateParams;
    FiniteStateMachine<T>* Machine = nullptr;

private:
    template <class>
    friend class FiniteStateMachine;
    // The class this instance was made from, so that a rollback can make it again.
    StateClass ownClass_;
};

}  // namespace Tessary
