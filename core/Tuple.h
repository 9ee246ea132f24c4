#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

// The game's immutable pair and triple, compared and hashed by their items. Replacing an item makes a new tuple.
// Tuple<> is the factory: Tuple<>::Create(a, b).
template <typename... Ts>
class Tuple;

namespace TupleDetail {

// An item's hash code: its own GetHashCode when it has one, the value itself for small whole numbers, the two
// halves folded for 64-bit ones, the standard hash otherwise.
template <typename T>
int32_t HashOf(const T& item) {
    if constexpr (requires { item.GetHashCode(); }) {
        return static_cast<int32_t>(item.GetHashCode());
    } else if constexpr (std::is_integral_v<T> && sizeof(T) <= 4) {
        return static_cast<int32_t>(item);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        const auto v = static_cast<uint64_t>(item);
        return static_cast<int32_t>(static_cast<uint32_t>(v) ^ static_cast<uint32_t>(v >> 32));
    } else {
        return static_cast<int32_t>(std::hash<T>{}(item));
    }
}

inline int32_t Add(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));  // wraps
}

}  // namespace TupleDetail

template <typename T1, typename T2>
class Tuple<T1, T2> {
public:
    Tuple(T1 item1, T2 item2) : item1(std::move(item1)), item2(std::move(item2)) {}

    const T1& Item1() const { return item1; }
    const T2& Item2() const { return item2; }

    // Equal to a tuple of the same kind and item types (or one derived from it) whose items are equal in order.
    bool Equals(const Tuple& other) const { return item1 == other.item1 && item2 == other.item2; }
    // A missing tuple is never equal.
    bool Equals(const Tuple* other) const { return other != nullptr && Equals(*other); }
    template <typename U>
    requires(!std::is_base_of_v<Tuple, std::remove_cvref_t<U>>) bool Equals(const U&) const { return false; }

    // The sum of the items' hash codes, wrapping.
    int GetHashCode() const { return TupleDetail::Add(TupleDetail::HashOf(item1), TupleDetail::HashOf(item2)); }

    Tuple SetItem1(T1 value) const { return Tuple(std::move(value), item2); }
    Tuple SetItem2(T2 value) const { return Tuple(item1, std::move(value)); }

    friend bool operator==(const Tuple& a, const Tuple& b) { return a.Equals(b); }

private:
    T1 item1;
    T2 item2;
};

template <typename T1, typename T2, typename T3>
class Tuple<T1, T2, T3> {
public:
    Tuple(T1 item1, T2 item2, T3 item3) : item1(std::move(item1)), item2(std::move(item2)), item3(std::move(item3)) {}

    const T1& Item1() const { return item1; }
    const T2& Item2() const { return item2; }
    const T3& Item3() const { return item3; }

    bool Equals(const Tuple& other) const {
        return item1 == other.item1 && item2 == other.item2 && item3 == other.item3;
    }
    bool Equals(const Tuple* other) const { return other != nullptr && Equals(*other); }
    template <typename U>
    requires(!std::is_base_of_v<Tuple, std::remove_cvref_t<U>>) bool Equals(const U&) const { return false; }

    int GetHashCode() const {
        using namespace TupleDetail;
        return Add(Add(HashOf(item1), HashOf(item2)), HashOf(item3));
    }

    Tuple SetItem1(T1 value) const { return Tuple(std::move(value), item2, item3); }
    Tuple SetItem2(T2 value) const { return Tuple(item1, std::move(value), item3); }
    Tuple SetItem3(T3 value) const { return Tuple(item1, item2, std::move(value)); }

    friend bool operator==(const Tuple& a, const Tuple& b) { return a.Equals(b); }

private:
    T1 item1;
    T2 item2;
    T3 item3;
};

template <>
class Tuple<> {
public:
    template <typename T1, typename T2>
    static Tuple<T1, T2> Create(T1 item1, T2 item2) {
        return Tuple<T1, T2>(std::move(item1), std::move(item2));
    }
    template <typename T1, typename T2, typename T3>
    static Tuple<T1, T2, T3> Create(T1 item1, T2 item2, T3 item3) {
        return Tuple<T1, T2, T3>(std::move(item1), std::move(item2), std::move(item3));
    }
};

template <typename... Ts>
requires(sizeof...(Ts) > 0) struct std::hash<Tuple<Ts...>> {
    std::size_t operator()(const Tuple<Ts...>& t) const {
        return static_cast<std::size_t>(static_cast<uint32_t>(t.GetHashCode()));
    }
};
