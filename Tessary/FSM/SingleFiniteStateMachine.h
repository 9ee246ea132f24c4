#pragma once

#include <vector>

#include "Tessary/FSM/ChangeStateInfo.h"
#include "Tessary/FSM/FiniteState.h"
#include "Tessary/FSM/FiniteStateMachine.h"

namespace Tessary {

// A machine with exactly one current state (the game mode, the screen). Switches are deferred to the next
// Update or applied inside the request; with rollback on, every switch records the state it left.
template <class T>
class SingleFiniteStateMachine : public FiniteStateMachine<T> {
public:
    using Base = FiniteStateMachine<T>;
    using State = typename Base::State;

    SingleFiniteStateMachine(T* owner, bool rollback) : Base(owner), UsedRollback(rollback) {}

    // Exits the current state without keeping it; the pending one is dropped; the history stays.
    void Clear() override {
        State* leaving = CurrentState;
        if (leaving != nullptr) {
            leaving->OnExit();
            this->ReleaseState(leaving);
        }
        if (NextState != nullptr && NextState != leaving) this->ReleaseState(NextState);
        CurrentState = nullptr;
        NextState = nullptr;
    }

    // Applies a pending switch, then runs the current state's update, so a state switched in here gets its
    // first OnUpdate in the same frame.
    void Update() override {
        typename Base::PassScope pass(*this);
        ChangeState();
        if (CurrentState != nullptr) CurrentState->OnUpdate();
    }
    void LateUpdate() override {
        typename Base::PassScope pass(*this);
        if (CurrentState != nullptr) CurrentState->OnLateUpdate();
    }
    void FixedUpdate() override {
        typename Base::PassScope pass(*this);
        if (CurrentState != nullptr) CurrentState->OnFixedUpdate();
    }
    void DrawGizmos() override {
        typename Base::PassScope pass(*this);
        if (CurrentState != nullptr) CurrentState->OnDrawGizmos();
    }
    void GUI() override {
        typename Base::PassScope pass(*this);
        if (CurrentState != nullptr) CurrentState->OnGUI();
    }

    State* SetNextState(const StateClass& type, IEventParamPtr stateParams) override {
        IsRunRollback = false;
        return InternalSetNextState(type, std::move(stateParams));
    }
    State* SetNextStateImmediately(const StateClass& type, IEventParamPtr stateParams) override {
        IsRunRollback = false;
        return InternalSetNextStateImmediately(type, std::move(stateParams));
    }
    // The state's OnEnter is skipped this once; its OnReset still runs and re-arms the flag.
    State* SetNextStateImmediatelyWithoutOnEnter(const StateClass& type, IEventParamPtr stateParams) override {
        IsRunRollback = false;
        State* state = GetState(type);
        if (state == nullptr) return nullptr;
        state->IsOnEnter = false;
        SetNextStateParams(state, std::move(stateParams));
        ChangeState();
        return state;
    }

    bool IsCurrentState(platform::Type type) override {
        return CurrentState != nullptr && Base::IsSameOrSubclass(type, Base::TypeOf(CurrentState));
    }
    bool IsNextState(platform::Type type) override {
        return NextState != nullptr && Base::IsSameOrSubclass(type, Base::TypeOf(NextState));
    }
    bool IsPreState(platform::Type type) override {
        return !StateInfoStack.empty() && StateInfoStack.back().StateType.type() == type;
    }

    // Switches back to the state on top of the history, with the parameters it had; that switch records nothing.
    bool Rollback(bool immediately) override {
        if (StateInfoStack.empty()) return false;
        ChangeStateInfo info = StateInfoStack.back();
        StateInfoStack.pop_back();
        IsRunRollback = true;
        if (immediately)
            InternalSetNextStateImmediately(info.StateType, info.StateParams);
        else
            InternalSetNextState(info.StateType, info.StateParams);
        return true;
    }

    // A stored instance of exactly that class, else the pending one when it is of that class, else a new one.
    // The current state is never handed out: asking for its class yields another instance.
    State* GetState(const StateClass& type) {
        for (auto it = StoredStates.begin(); it != StoredStates.end(); ++it) {
            if (Base::TypeOf(*it) == type.type()) {
                State* state = *it;
                StoredStates.erase(it);
                return state;
            }
        }
        if (NextState != nullptr && Base::TypeOf(NextState) == type.type()) {
            State* state = NextState;
            NextState = nullptr;
            return state;
        }
        return this->CreateState(type);
    }

    // Applies the pending switch, if any.
    void ChangeState() {
        if (NextState == nullptr) return;
        if (CurrentState != nullptr) {
            if (UsedRollback && !IsRunRollback) StateInfoStack.push_back(CurrentState->GenerateChangeStateInfo());
            State* leaving = CurrentState;
            leaving->OnExit();
            StoredStates.push_back(leaving);
        }
        PrintLogChangeState(NextState);
        CurrentState = NextState;
        NextState = nullptr;
        // An immediate switch requested inside OnEnter runs nested here; the state reset below is whichever
        // is current once OnEnter has returned.
        if (CurrentState->IsOnEnter) CurrentState->OnEnter();
        if (CurrentState != nullptr) CurrentState->OnReset();
        IsRunRollback = false;
    }
    // This machine holds one state only: there is nothing to remove or add beside it.
    void ChangeRemoveStates() {}
    void ChangeAddStates() {}
    void PrintLogChangeState(State*) {}

    State* InternalSetNextState(const StateClass& type, IEventParamPtr stateParams) {
        State* state = GetState(type);
        if (state == nullptr) return nullptr;
        SetNextStateParams(state, std::move(stateParams));
        return state;
    }
    State* InternalSetNextStateImmediately(const StateClass& type, IEventParamPtr stateParams) {
        State* state = InternalSetNextState(type, std::move(stateParams));
        if (state == nullptr) return nullptr;
        ChangeState();
        return state;
    }
    // Makes the state the pending one (a different pending state is dropped without any call) and gives it
    // its parameters.
    void SetNextStateParams(State* state, IEventParamPtr stateParams) {
        if (NextState != nullptr && NextState != state) this->ReleaseState(NextState);
        NextState = state;
        state->SetParams(std::move(stateParams));
    }

    platform::Type GetNextState() const { return NextState ? Base::TypeOf(NextState) : platform::Type(); }
    platform::Type GetPrevState() const {
        return StateInfoStack.empty() ? platform::Type() : StateInfoStack.back().StateType.type();
    }

    std::vector<ChangeStateInfo> StateInfoStack;  // the top is the back
    bool IsRunRollback = false;
    bool UsedRollback = false;
    State* CurrentState = nullptr;
    State* NextState = nullptr;
    std::vector<State*> StoredStates;
};

}  // namespace Tessary
