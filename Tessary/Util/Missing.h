#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

// What "missing" means for a value, a callback and a collection, so that the collection helpers can answer a
// missing thing the way the game's callers expect (a default, false, nothing done) instead of failing.
namespace Tessary::Missing {

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct IsWeakPtr : std::false_type {};
template <typename T>
struct IsWeakPtr<std::weak_ptr<T>> : std::true_type {};

// True for values that can stand for "no object": null pointers and handles, empty optionals, expired weak
// pointers. Plain values (numbers, texts, records) are never missing.
template <typename T>
bool IsMissingValue(const T& value) {
    if constexpr (IsOptional<T>::value) {
        return !value.has_value();
    } else if constexpr (IsWeakPtr<T>::value) {
        return value.expired();
    } else if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
        return value == nullptr;
    } else if constexpr (requires {
                             value == nullptr;
                             static_cast<bool>(value);
                         }) {
        // Smart pointers and engine handles. Texts are excluded by the bool test: they compare with nullptr
        // only through a character pointer, which must never be read.
        return value == nullptr;
    } else {
        return false;
    }
}

template <typename F>
struct IsStdFunction : std::false_type {};
template <typename R, typename... A>
struct IsStdFunction<std::function<R(A...)>> : std::true_type {};

// A callback is missing when it is an empty std::function or a null function pointer; lambdas are always present.
template <typename F>
bool IsMissingCallable(const F& f) {
    using D = std::remove_cvref_t<F>;
    if constexpr (IsStdFunction<D>::value || std::is_pointer_v<D> || std::is_null_pointer_v<D>) {
        return !f;
    } else {
        return false;
    }
}

}  // namespace Tessary::Missing
