#pragma once

#include <memory>
#include <type_traits>

#include "Tessary/FSM/FiniteStateBase.h"
#include "platform/engine/Type.h"

namespace Tessary {

// A state class named in a request: its run-time type (exact identity, printed name, base chain through
// platform::Type) and the parameterless constructor a machine uses on first request. It reads as the plain
// platform::Type wherever only the identity matters (queries, removals, a type carried by a message).
class StateClass {
public:
    using Creator = std::unique_ptr<FiniteStateBase> (*)();

    StateClass() = default;

    template <class S>
    static StateClass Of() {
        static_assert(std::is_base_of_v<FiniteStateBase, S>, "a state class derives from FiniteState<T>");
        if constexpr (std::is_abstract_v<S> || !std::is_default_constructible_v<S>)
            return StateClass(platform::Type::Of<S>(), nullptr);
        else
            return StateClass(platform::Type::Of<S>(),
                              [] { return std::unique_ptr<FiniteStateBase>(std::make_unique<S>()); });
    }

    bool IsValid() const { return type_.IsValid(); }
    const platform::Type& type() const { return type_; }
    operator platform::Type() const { return type_; }

    // A new instance, or none when the class cannot be made (abstract, no parameterless constructor).
    std::unique_ptr<FiniteStateBase> Create() const { return create_ ? create_() : nullptr; }

    bool operator==(const StateClass& other) const { return type_ == other.type_; }

private:
    StateClass(platform::Type type, Creator create) : type_(type), create_(create) {}

    platform::Type type_;
    Creator create_ = nullptr;
};

}  // namespace Tessary
