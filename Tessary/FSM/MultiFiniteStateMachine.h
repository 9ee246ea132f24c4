#pragma once

#include <vector>

#include "Tessary/FSM/FiniteState.h"
#include "Tessary/FSM/FiniteStateMachine.h"

namespace Tessary {

// A machine whose states run side by side (sub-states, popups). Additions and removals are queued for the
// next Update or applied inside the request; each pass walks a snapshot, so changes made during a pass do
// not change it. Nothing is ever let go of: exited and withdrawn instances wait in StoredStates for reuse.
//
// A state is never exited or stored twice: a removal queued for a state that has already left (or is not
// running) is ignored, and an immediate removal withdraws a queued one for the same state.
template <class T>
class MultiFiniteStateMachine : public FiniteStateMachine<T> {
public:
    using Base = FiniteStateMachine<T>;
    using State = typename Base::State;

    explicit MultiFiniteStateMachine(T* owner) : Base(owner) {}

    using Base::AddState;

    // Exits every running state, newest first, and keeps them with the queued additions for reuse.
    void Clear() override {
        for (size_t i = CurrentStates.size(); i-- > 0;) {
            if (i < CurrentStates.size()) CurrentStates[i]->OnExit();
        }
        for (State* state : CurrentStates) StoredStates.push_back(state);
        for (State* state : NextStates) StoredStates.push_back(state);
        CurrentStates.clear();
        NextStates.clear();
        RemoveStates.clear();
    }

    // Queued removals, then queued additions, then OnUpdate of every running state, oldest first.
    void Update() override {
        typename Base::PassScope pass(*this);
        ChangeStates();
        CurrentTempStates.assign(CurrentStates.begin(), CurrentStates.end());
        for (State* state : CurrentTempStates) state->OnUpdate();
        CurrentTempStates.clear();
    }
    void LateUpdate() override {
        typename Base::PassScope pass(*this);
        CurrentTempStates.assign(CurrentStates.begin(), CurrentStates.end());
        for (State* state : CurrentTempStates) state->OnLateUpdate();
        CurrentTempStates.clear();
    }
    void FixedUpdate() override {
        typename Base::PassScope pass(*this);
        CurrentTempStates.assign(CurrentStates.begin(), CurrentStates.end());
        for (State* state : CurrentTempStates) state->OnFixedUpdate();
        CurrentTempStates.clear();
    }
    void DrawGizmos() override {
        typename Base::PassScope pass(*this);
        for (size_t i = 0; i < CurrentStates.size(); ++i) CurrentStates[i]->OnDrawGizmos();
    }
    void GUI() override {
        typename Base::PassScope pass(*this);
        for (size_t i = 0; i < CurrentStates.size(); ++i) CurrentStates[i]->OnGUI();
    }

    // Queues an addition; a class already running or queued gets a second instance and both run.
    State* SetNextState(const StateClass& type, IEventParamPtr stateParams) override {
        return InternalSetNextState(type, std::move(stateParams));
    }
    State* SetNextStateImmediately(const StateClass& type, IEventParamPtr stateParams) override {
        return InternalSetNextStateImmediately(type, std::move(stateParams));
    }
    State* SetNextStateImmediatelyWithoutOnEnter(const StateClass& type, IEventParamPtr stateParams) override {
        State* state = GetState(type);
        if (state == nullptr) return nullptr;
        state->IsOnEnter = false;
        SetNextStateParams(state, std::move(stateParams));
        AddStateImmediately(state);
        return state;
    }

    // A queued addition is withdrawn without any call; otherwise the removal is queued, once.
    void SetRemoveState(State* state, bool /*isWarnning*/) override {
        if (state == nullptr) return;
        if (Base::Erase(NextStates, state)) {
            StoredStates.push_back(state);
            return;
        }
        // Only a running state (or one joining in the addition phase under way) can be queued, and only once.
        if (!Base::Contains(CurrentStates, state) && !Base::Contains(NextTempStates, state)) return;
        if (Base::Contains(RemoveStates, state)) return;
        RemoveStates.push_back(state);
    }
    // Every running state of exactly that class, first to last; then queued additions of it are withdrawn.
    void SetRemoveState(platform::Type type, bool isWarnning) override {
        for (size_t i = 0; i < CurrentStates.size(); ++i) {
            if (Base::TypeOf(CurrentStates[i]) == type) SetRemoveState(CurrentStates[i], isWarnning);
        }
        WithdrawQueued(type);
    }
    void SetRemoveStateImmediately(State* state) override {
        if (state == nullptr) return;
        if (Base::Erase(NextStates, state)) {
            StoredStates.push_back(state);
            return;
        }
        RemoveStateImmediately(state);
    }
    // Every running state of exactly that class leaves now, last to first; queued additions are withdrawn.
    virtual void SetRemoveStateImmediately(platform::Type type) {
        for (size_t i = CurrentStates.size(); i-- > 0;) {
            if (i < CurrentStates.size() && Base::TypeOf(CurrentStates[i]) == type)
                RemoveStateImmediately(CurrentStates[i]);
        }
        WithdrawQueued(type);
    }

    // The first queued addition, else the first running state, of that class or a subclass; none when that
    // state is waiting for its removal.
    State* GetCurrState(platform::Type type) override {
        State* found = nullptr;
        for (State* state : NextStates) {
            if (Base::IsSameOrSubclass(type, Base::TypeOf(state))) {
                found = state;
                break;
            }
        }
        if (found == nullptr) {
            for (State* state : CurrentStates) {
                if (Base::IsSameOrSubclass(type, Base::TypeOf(state))) {
                    found = state;
                    break;
                }
            }
        }
        if (found == nullptr || Base::Contains(RemoveStates, found)) return nullptr;
        return found;
    }
    // Exact class; a state queued for removal still counts as current.
    bool IsCurrentState(platform::Type type) override { return HasExact(CurrentStates, type); }
    bool IsNextState(platform::Type type) override { return HasExact(NextStates, type); }

    // A stored instance of exactly that class, else a new one.
    virtual State* GetState(const StateClass& type) {
        for (auto it = StoredStates.begin(); it != StoredStates.end(); ++it) {
            if (Base::TypeOf(*it) == type.type()) {
                State* state = *it;
                StoredStates.erase(it);
                return state;
            }
        }
        return this->CreateState(type);
    }

    void ChangeStates() {
        ChangeRemoveStates();
        ChangeAddStates();
    }
    void ChangeRemoveStates() {
        if (!RemoveStates.empty()) {
            PreRemoveState();
            RemoveState();
        }
    }
    void ChangeAddStates() {
        if (!NextStates.empty()) AddState();
    }

    // The addition phase: the queue as it stands now, in request order; what is queued meanwhile waits.
    void AddState() {
        NextTempStates.swap(NextStates);
        for (State* state : NextTempStates) Enter(state);
        NextTempStates.clear();
    }
    // Joins the running states now, unless the instance has already left or is about to.
    void AddStateImmediately(State* state) {
        if (state == nullptr || Base::Contains(StoredStates, state) || Base::Contains(RemoveStates, state)) return;
        Enter(state);
    }

    // The removal phase: every queued state leaves the running list first, then each exits in queue order,
    // then all are stored. Removals asked for during these exits wait for the next Update; additions asked
    // for join this frame's addition phase.
    void PreRemoveState() {
        for (State* state : RemoveStates) Base::Erase(CurrentStates, state);
    }
    void RemoveState() {
        RemoveTempStates.swap(RemoveStates);
        for (State* state : RemoveTempStates) state->OnExit();
        for (State* state : RemoveTempStates) StoredStates.push_back(state);
        RemoveTempStates.clear();
    }
    void RemoveStateImmediately(State* state) {
        if (!Base::Erase(CurrentStates, state)) return;
        Base::Erase(RemoveStates, state);
        state->OnExit();
        StoredStates.push_back(state);
    }

    State* InternalSetNextState(const StateClass& type, IEventParamPtr stateParams) {
        State* state = GetState(type);
        if (state == nullptr) return nullptr;
        SetNextStateParams(state, std::move(stateParams));
        NextStates.push_back(state);
        return state;
    }
    State* InternalSetNextStateImmediately(const StateClass& type, IEventParamPtr stateParams) {
        State* state = GetState(type);
        if (state == nullptr) return nullptr;
        SetNextStateParams(state, std::move(stateParams));
        AddStateImmediately(state);
        return state;
    }
    void SetNextStateParams(State* state, IEventParamPtr stateParams) { state->SetParams(std::move(stateParams)); }

    static bool IsSameOrSubclass(platform::Type potentialBase, platform::Type potentialDescendant) {
        return Base::IsSameOrSubclass(potentialBase, potentialDescendant);
    }

    std::vector<State*> CurrentStates;
    std::vector<State*> CurrentTempStates;
    std::vector<State*> NextStates;
    std::vector<State*> NextTempStates;
    std::vector<State*> RemoveStates;
    std::vector<State*> RemoveTempStates;
    std::vector<State*> StoredStates;

private:
    void Enter(State* state) {
        CurrentStates.push_back(state);
        if (state->IsOnEnter) state->OnEnter();
        state->OnReset();
    }

    // Queued additions of exactly that class go to the store, last to first, without any call.
    void WithdrawQueued(platform::Type type) {
        for (size_t i = NextStates.size(); i-- > 0;) {
            if (Base::TypeOf(NextStates[i]) == type) {
                StoredStates.push_back(NextStates[i]);
                NextStates.erase(NextStates.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }

    bool HasExact(const std::vector<State*>& list, platform::Type type) const {
        for (State* state : list) {
            if (Base::TypeOf(state) == type) return true;
        }
        return false;
    }
};

}  // namespace Tessary
