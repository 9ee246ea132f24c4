#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "Tessary/Event/EventParam.h"
#include "Tessary/Event/IEventParam.h"
#include "platform/engine/WeakRef.h"

namespace Tessary {

// How the sends of both buses turn their arguments into the message's tuple.
namespace SendParam {

namespace Detail {

template <typename T>
struct IsHandle : std::false_type {};
template <typename T>
struct IsHandle<std::shared_ptr<T>> : std::true_type {};
template <typename T, typename D>
struct IsHandle<std::unique_ptr<T, D>> : std::true_type {};
template <typename R, typename... A>
struct IsHandle<std::function<R(A...)>> : std::true_type {};
template <typename T>
struct IsHandle<platform::WeakRef<T>> : std::true_type {};

}  // namespace Detail

// What counts as a null reference: a null pointer, an empty handle or callback, a dead weak handle.
template <typename T>
bool IsNullReference(const T& value) {
    if constexpr (std::is_null_pointer_v<T>)
        return true;
    else if constexpr (std::is_pointer_v<T>)
        return value == nullptr;
    else if constexpr (Detail::IsHandle<T>::value)
        return !value;
    else
        return false;
}

// The one-value rule: a tuple is the parameter itself, never wrapped again; a null reference gives no
// parameter at all; any other value becomes a one-value tuple. Every call makes its own copy.
template <typename T1>
IEventParamPtr One(const T1& t1) {
    using V = std::decay_t<T1>;
    if constexpr (std::is_convertible_v<V, IEventParamPtr> && !std::is_null_pointer_v<V>)
        return IEventParamPtr(t1);
    else if constexpr (std::is_base_of_v<IEventParam, V>)
        return std::make_shared<const V>(t1);
    else {
        if (IsNullReference(t1)) return nullptr;
        return EventParam<>::Share(EventParam<>::Create(t1));
    }
}

// Two or three values are always wrapped, null items included.
template <typename... Ts>
IEventParamPtr Many(const Ts&... items) {
    return EventParam<>::Share(EventParam<>::Create(items...));
}

}  // namespace SendParam

}  // namespace Tessary
