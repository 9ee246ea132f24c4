#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "Tessary/Event/IEventParam.h"

namespace Tessary {

// The value records behind IEventParam: one to six values addressed by position only (item1 ... item6).
// They are plain values, copied on assignment; EventParam<> holds the static factories.
template <typename... Ts>
struct EventParam;

namespace EventParamDetail {

// A text literal is stored as a std::string, as a text value of the game is everywhere else.
template <typename T>
struct Stored {
    using type = std::decay_t<T>;
};
template <>
struct Stored<const char*> {
    using type = std::string;
};
template <>
struct Stored<char*> {
    using type = std::string;
};
// A view does not own its text, and a tuple may outlive the sender's buffer.
template <>
struct Stored<std::string_view> {
    using type = std::string;
};
template <typename T>
using StoredT = typename Stored<std::decay_t<T>>::type;

// The value as stored; a missing text literal becomes the empty text rather than undefined behaviour.
template <typename V>
decltype(auto) Store(V&& value) {
    using Raw = std::remove_cvref_t<V>;
    if constexpr (std::is_array_v<Raw>)
        return std::string(value);
    else if constexpr (std::is_same_v<Raw, const char*> || std::is_same_v<Raw, char*>)
        return std::string(value != nullptr ? value : "");
    else if constexpr (std::is_same_v<Raw, std::string_view>)
        return std::string(value);
    else
        return std::forward<V>(value);
}

}  // namespace EventParamDetail

template <typename T1>
struct EventParam<T1> final : IEventParam {
    T1 item1{};

    EventParam() = default;
    EventParam(T1 v1) : item1(std::move(v1)) {}

    int Length() const override { return 1; }
};

template <typename T1, typename T2>
struct EventParam<T1, T2> final : IEventParam {
    T1 item1{};
    T2 item2{};

    EventParam() = default;
    EventParam(T1 v1, T2 v2) : item1(std::move(v1)), item2(std::move(v2)) {}

    int Length() const override { return 2; }
};

template <typename T1, typename T2, typename T3>
struct EventParam<T1, T2, T3> final : IEventParam {
    T1 item1{};
    T2 item2{};
    T3 item3{};

    EventParam() = default;
    EventParam(T1 v1, T2 v2, T3 v3) : item1(std::move(v1)), item2(std::move(v2)), item3(std::move(v3)) {}

    int Length() const override { return 3; }
};

template <typename T1, typename T2, typename T3, typename T4>
struct EventParam<T1, T2, T3, T4> final : IEventParam {
    T1 item1{};
    T2 item2{};
    T3 item3{};
    T4 item4{};

    EventParam() = default;
    EventParam(T1 v1, T2 v2, T3 v3, T4 v4)
        : item1(std::move(v1)), item2(std::move(v2)), item3(std::move(v3)), item4(std::move(v4)) {}

    int Length() const override { return 4; }
};

template <typename T1, typename T2, typename T3, typename T4, typename T5>
struct EventParam<T1, T2, T3, T4, T5> final : IEventParam {
    T1 item1{};
    T2 item2{};
    T3 item3{};
    T4 item4{};
    T5 item5{};

    EventParam() = default;
    EventParam(T1 v1, T2 v2, T3 v3, T4 v4, T5 v5)
        : item1(std::move(v1)),
          item2(std::move(v2)),
          item3(std::move(v3)),
          item4(std::move(v4)),
          item5(std::move(v5)) {}

    int Length() const override { return 5; }
};

template <typename T1, typename T2, typename T3, typename T4, typename T5, typename T6>
struct EventParam<T1, T2, T3, T4, T5, T6> final : IEventParam {
    T1 item1{};
    T2 item2{};
    T3 item3{};
    T4 item4{};
    T5 item5{};
    T6 item6{};

    EventParam() = default;
    EventParam(T1 v1, T2 v2, T3 v3, T4 v4, T5 v5, T6 v6)
        : item1(std::move(v1)),
          item2(std::move(v2)),
          item3(std::move(v3)),
          item4(std::move(v4)),
          item5(std::move(v5)),
          item6(std::move(v6)) {}

    int Length() const override { return 6; }
};

namespace EventParamDetail {

// The exact-type test: the record must be this very instantiation, so there is no conversion and no base match.
template <typename... Ts>
const EventParam<Ts...>* ExactOrNull(const IEventParam* param) {
    // Every tuple shape is final, so this is the exact-type test; unlike a comparison of type names, an optimiser
    // sees through it and drops the copy of a wrong shape.
    return dynamic_cast<const EventParam<Ts...>*>(param);
}

}  // namespace EventParamDetail

// Thrown by Cast when the tuple is missing.
class NullParamError : public std::logic_error {
public:
    NullParamError() : std::logic_error("the parameter tuple is missing") {}
};

// The static factories.
template <>
struct EventParam<> {
    // The tuple of the given values, in order.
    template <typename... Vs>
    static EventParam<EventParamDetail::StoredT<Vs>...> Create(Vs&&... values) {
        static_assert(sizeof...(Vs) >= 1 && sizeof...(Vs) <= 6, "a tuple holds one to six values");
        return EventParam<EventParamDetail::StoredT<Vs>...>(EventParamDetail::Store(std::forward<Vs>(values))...);
    }

    // The tuple as exactly EventParam<Ts...>: std::bad_cast for any other shape, NullParamError when missing.
    template <typename... Ts>
    static EventParam<Ts...> Cast(const IEventParam* param) {
        static_assert(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 6, "a tuple holds one to six values");
        if (param == nullptr) throw NullParamError();
        const EventParam<Ts...>* exact = EventParamDetail::ExactOrNull<Ts...>(param);
        if (exact == nullptr) throw std::bad_cast();
        return *exact;
    }
    template <typename... Ts>
    static EventParam<Ts...> Cast(const IEventParamPtr& param) {
        return Cast<Ts...>(param.get());
    }

    // The shared heap copy that a message or a state keeps.
    template <typename... Ts>
    static IEventParamPtr Share(const EventParam<Ts...>& tuple) {
        return std::make_shared<const EventParam<Ts...>>(tuple);
    }
};

}  // namespace Tessary
