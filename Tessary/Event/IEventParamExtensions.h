#pragma once

#include <cstddef>
#include <tuple>
#include <utility>

#include "Tessary/Event/EventParam.h"
#include "Tessary/Event/IEventParam.h"

namespace Tessary {

// Typed access to a tuple, one to five values. A match is exact: same count, same types, same order; an
// EventParam<int> is not IsType<long>, a two-value tuple is never IsType of its first type alone.

template <typename... Ts>
bool IsType(const IEventParam* param) {
    static_assert(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 5, "typed access takes one to five values");
    return EventParamDetail::ExactOrNull<Ts...>(param) != nullptr;
}
template <typename... Ts>
bool IsType(const IEventParamPtr& param) {
    return IsType<Ts...>(param.get());
}

// As EventParam<>::Cast: std::bad_cast for another shape, NullParamError for a missing tuple.
template <typename... Ts>
EventParam<Ts...> Cast(const IEventParam* param) {
    static_assert(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 5, "typed access takes one to five values");
    return EventParam<>::Cast<Ts...>(param);
}
template <typename... Ts>
EventParam<Ts...> Cast(const IEventParamPtr& param) {
    return Cast<Ts...>(param.get());
}

namespace EventParamDetail {

template <typename Tuple, typename... Outs, std::size_t... I>
void CopyOut(const Tuple& tuple, std::index_sequence<I...>, Outs&... outs) {
    auto items = std::tie(outs...);
    auto copy = [&](auto& out, const auto& value) { out = value; };
    if constexpr (sizeof...(I) >= 1) copy(std::get<0>(items), tuple.item1);
    if constexpr (sizeof...(I) >= 2) copy(std::get<1>(items), tuple.item2);
    if constexpr (sizeof...(I) >= 3) copy(std::get<2>(items), tuple.item3);
    if constexpr (sizeof...(I) >= 4) copy(std::get<3>(items), tuple.item4);
    if constexpr (sizeof...(I) >= 5) copy(std::get<4>(items), tuple.item5);
}

}  // namespace EventParamDetail

// Copies the values out and answers true when the tuple is present and exactly of the out values' types;
// otherwise every out value becomes its type's default and the answer is false. Never throws.
// The types are those of the out values: TryCast(ps, count, key) with int count and std::string key asks for
// EventParam<int, std::string>.
template <typename... Ts>
bool TryCast(const IEventParam* param, Ts&... outs) {
    static_assert(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 5, "typed access takes one to five values");
    const EventParam<Ts...>* exact = EventParamDetail::ExactOrNull<Ts...>(param);
    if (exact == nullptr) {
        ((outs = Ts{}), ...);
        return false;
    }
    EventParamDetail::CopyOut(*exact, std::index_sequence_for<Ts...>{}, outs...);
    return true;
}
template <typename... Ts>
bool TryCast(const IEventParamPtr& param, Ts&... outs) {
    return TryCast<Ts...>(param.get(), outs...);
}

// The tuple itself, to read in place without copying its values out, when it is present and exactly of these
// types; null otherwise.
template <typename... Ts>
const EventParam<Ts...>* Peek(const IEventParamPtr& param) {
    static_assert(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 5, "typed access takes one to five values");
    return EventParamDetail::ExactOrNull<Ts...>(param.get());
}

}  // namespace Tessary
