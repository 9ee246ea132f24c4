#pragma once

#include <algorithm>
#include <memory>
#include <typeinfo>
#include <vector>

#include "Tessary/Event/IEventParam.h"
#include "Tessary/FSM/StateClass.h"
#include "platform/engine/Type.h"

namespace Tessary {

template <class T>
class FiniteState;

// The base of both machines. Every operation does nothing here and answers none or false; the single and the
// multi machine override what they support. T is the owner, the manager that builds and drives the machine.
//
// A machine owns every state instance it creates. The slots and lists only point at them, so a state can sit in
// one list or another without changing hands; an instance the machine lets go of is freed only once no pass
// of this machine is running, because the state may still be inside one of its own callbacks.
template <class T>
class FiniteStateMachine {
public:
    using State = FiniteState<T>;

    explicit FiniteStateMachine(T* owner) : owner_(owner) {}
    virtual ~FiniteStateMachine() = default;
    FiniteStateMachine(const FiniteStateMachine&) = delete;
    FiniteStateMachine& operator=(const FiniteStateMachine&) = delete;

    T* Owner() const { return owner_; }

    virtual void Clear() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void DrawGizmos() {}
    virtual void GUI() {}
    virtual State* SetNextState(const StateClass&, IEventParamPtr) { return nullptr; }
    virtual State* SetNextStateImmediately(const StateClass&, IEventParamPtr) { return nullptr; }
    virtual State* SetNextStateImmediatelyWithoutOnEnter(const StateClass&, IEventParamPtr) { return nullptr; }
    virtual void SetRemoveState(State*, bool /*isWarnning*/) {}
    virtual void SetRemoveState(platform::Type, bool /*isWarnning*/) {}
    virtual void SetRemoveStateImmediately(State*) {}
    virtual void AddState(State*) {}
    virtual State* GetCurrState(platform::Type) { return nullptr; }
    virtual bool IsCurrentState(platform::Type) { return false; }
    virtual bool IsNextState(platform::Type) { return false; }
    virtual bool IsPreState(platform::Type) { return false; }
    virtual bool Rollback(bool /*immediately*/) { return false; }

    // True when descendant is base or derives from it.
    static bool IsSameOrSubclass(platform::Type potentialBase, platform::Type potentialDescendant) {
        return potentialDescendant.IsValid() && potentialDescendant.IsSameOrSubclassOf(potentialBase);
    }

    // The exact run-time type of a state.
    static platform::Type TypeOf(const State* state) {
        return state ? platform::Type(typeid(*state)) : platform::Type();
    }

protected:
    // Makes a new instance of the class for this machine: none when the class cannot be made; std::bad_cast
    // when it is not a state of this owner type, in which case nothing is kept.
    State* CreateState(const StateClass& type) {
        std::unique_ptr<FiniteStateBase> made = type.Create();
        if (!made) return nullptr;
        State* state = dynamic_cast<State*>(made.get());
        if (state == nullptr) throw std::bad_cast();
        made.release();
        owned_.emplace_back(state);
        state->ownClass_ = type;
        state->Init(this);
        return state;
    }

    // Lets go of an instance: it leaves the machine and is freed at the next quiet moment.
    void ReleaseState(State* state) {
        auto it = std::find_if(owned_.begin(), owned_.end(), [&](const auto& p) { return p.get() == state; });
        if (it == owned_.end()) return;
        released_.push_back(std::move(*it));
        owned_.erase(it);
    }

    // Marks a pass of this machine; released instances are freed when the outermost pass begins.
    class PassScope {
    public:
        explicit PassScope(FiniteStateMachine& machine) : machine_(machine) {
            if (machine_.passDepth_++ == 0) machine_.released_.clear();
        }
        ~PassScope() { --machine_.passDepth_; }
        PassScope(const PassScope&) = delete;
        PassScope& operator=(const PassScope&) = delete;

    private:
        FiniteStateMachine& machine_;
    };

    template <class List>
    static bool Contains(const List& list, const State* state) {
        return std::find(list.begin(), list.end(), state) != list.end();
    }

    template <class List>
    static bool Erase(List& list, const State* state) {
        auto it = std::find(list.begin(), list.end(), state);
        if (it == list.end()) return false;
        list.erase(it);
        return true;
    }

private:
    T* owner_;
    std::vector<std::unique_ptr<State>> owned_;
    std::vector<std::unique_ptr<State>> released_;
    int passDepth_ = 0;
};

}  // namespace Tessary
