#pragma once

#include "platform/engine/WeakRef.h"

namespace Tessary {

// The owner-independent root of every state, so that one state-class token can make states for any machine.
class FiniteStateBase {
public:
    virtual ~FiniteStateBase() = default;

    // Ends when the machine frees the instance, so that holders outside the machine can point at it weakly.
    const platform::Lifetime& lifetime() const { return lifetime_; }

protected:
    FiniteStateBase() = default;
    // A copy is another instance, with a life of its own.
    FiniteStateBase(const FiniteStateBase&) {}
    FiniteStateBase& operator=(const FiniteStateBase&) { return *this; }

private:
    platform::Lifetime lifetime_;
};

}  // namespace Tessary
