#pragma once

namespace Tessary {

// The owner-independent root of every state, so that one state-class token can make states for any machine.
class FiniteStateBase {
public:
    virtual ~FiniteStateBase() = default;

protected:
    FiniteStateBase() = default;
    FiniteStateBase(const FiniteStateBase&) = default;
    FiniteStateBase& operator=(const FiniteStateBase&) = default;
};

}  // namespace Tessary
