#pragma once

#include <utility>

#include "Tessary/Event/IEventParam.h"
#include "Tessary/FSM/FiniteState.h"

namespace Tessary {

// A state of one of TManager's machines that knows its manager and can take itself out. TBase is the state
// class it extends (FiniteState<TManager> itself, or a richer base of that machine's states).
template <class TManager, class TBase = FiniteState<TManager>>
class BaseManagedState : public TBase {
public:
    // The base's set-up, then the owner from the machine.
    void SetParams(IEventParamPtr stateParams) override {
        TBase::SetParams(std::move(stateParams));
        Owner = this->Machine ? this->Machine->Owner() : nullptr;
    }

    // Queues this state's removal for its machine's next update, or removes it now.
    void Remove() {
        if (this->Machine) this->Machine->SetRemoveState(this, true);
    }
    void RemoveStateImmediately() {
        if (this->Machine) this->Machine->SetRemoveStateImmediately(this);
    }

    TManager* Owner = nullptr;
};

}  // namespace Tessary
