#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Tessary/Util/Missing.h"
#include "Tessary/Util/SeededRandom.h"

// Operations that read as methods of the collections they take first: emptiness and index tests, picks,
// add-once and remove-if-present, grouping by key, reverse walks and small queries; plus a few number and text
// conversions. A namespace rather than a class so that the transform and UI operations can join it from their
// own headers. Forms that take a pointer accept a missing collection (null).
namespace ExtentionMethod {

template <typename R>
using Element = std::remove_cvref_t<std::ranges::range_value_t<R>>;

// The generator of GetRandomValue, made from the clock on first use; apart from the engine's global generator.
Tessary::SeededRandom& _rand();

// --- emptiness and indices ----------------------------------------------------------------------------------------

template <std::ranges::range R>
bool IsEmpty(const R& sequence) {
    return std::ranges::begin(sequence) == std::ranges::end(sequence);
}
template <std::ranges::range R>
bool IsEmpty(const R* sequence) {
    return sequence == nullptr || IsEmpty(*sequence);
}

template <std::ranges::sized_range R>
bool OutOfRange(const R& collection, int idx) {
    return idx < 0 || static_cast<std::size_t>(idx) >= std::ranges::size(collection);
}
template <std::ranges::sized_range R>
bool OutOfRange(const R* collection, int idx) {
    return collection == nullptr || OutOfRange(*collection, idx);
}

// --- picks and queries --------------------------------------------------------------------------------------------

// The first element that is not missing (null pointers and handles are skipped).
template <std::ranges::range R>
Element<R> GetFirst(const R& sequence) {
    for (const auto& e : sequence) {
        if (!Tessary::Missing::IsMissingValue(e)) return e;
    }
    return Element<R>{};
}
template <std::ranges::range R>
Element<R> GetFirst(const R* sequence) {
    return sequence ? GetFirst(*sequence) : Element<R>{};
}

// The element at count - 1. Callers test IsEmpty first; an empty list is refused.
template <typename T>
T Last(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Last: the list is empty");
    return list.back();
}
template <typename T>
T Last(const std::vector<T>* list) {
    return list ? Last(*list) : T{};
}

template <std::ranges::range R, typename Pred>
Element<R> Find(const R& sequence, Pred&& predicate) {
    for (const auto& e : sequence) {
        if (predicate(e)) return e;
    }
    return Element<R>{};
}
template <std::ranges::range R, typename Pred>
Element<R> Find(const R* sequence, Pred&& predicate) {
    return sequence ? Find(*sequence, std::forward<Pred>(predicate)) : Element<R>{};
}

template <std::ranges::range R, typename Pred>
bool Any(const R& sequence, Pred&& predicate) {
    for (const auto& e : sequence) {
        if (predicate(e)) return true;
    }
    return false;
}

template <std::ranges::range R, typename Pred>
bool All(const R& sequence, Pred&& predicate) {
    for (const auto& e : sequence) {
        if (!predicate(e)) return false;
    }
    return true;
}

template <std::ranges::range R, typename V>
bool Contains(const R& sequence, const V& value) {
    for (const auto& e : sequence) {
        if (e == value) return true;
    }
    return false;
}

// The elements of first, in order and with repeats, that second does not hold.
template <std::ranges::range R1, std::ranges::range R2>
std::vector<Element<R1>> Except(const R1& first, const R2& second) {
    std::vector<Element<R1>> out;
    for (const auto& e : first) {
        if (!Contains(second, e)) out.push_back(e);
    }
    return out;
}

template <std::ranges::range R, typename Selector>
auto Select(const R& sequence, Selector&& selector) {
    using Out = std::remove_cvref_t<std::invoke_result_t<Selector&, const Element<R>&>>;
    std::vector<Out> out;
    for (const auto& e : sequence) out.push_back(selector(e));
    return out;
}

// A sorted copy. The comparison answers below 0, 0 or above 0 (or, as a less-than, true or false); equal
// elements end in no defined order.
template <std::ranges::range R, typename Comparison>
std::vector<Element<R>> Sort(const R& sequence, Comparison&& comparison) {
    std::vector<Element<R>> out(std::ranges::begin(sequence), std::ranges::end(sequence));
    using Result = std::invoke_result_t<Comparison&, const Element<R>&, const Element<R>&>;
    if constexpr (std::is_same_v<std::remove_cvref_t<Result>, bool>) {
        std::sort(out.begin(), out.end(), comparison);
    } else {
        std::sort(out.begin(), out.end(), [&](const auto& a, const auto& b) { return comparison(a, b) < 0; });
    }
    return out;
}

// The sum of the selector's results; overflow wraps.
template <std::ranges::range R, typename Selector>
int Sum(const R& sequence, Selector&& selector) {
    uint32_t total = 0;
    for (const auto& e : sequence) total += static_cast<uint32_t>(static_cast<int>(selector(e)));
    return static_cast<int>(total);
}

// The largest result; the smallest int for an empty sequence.
template <std::ranges::range R, typename Selector>
int Max(const R& sequence, Selector&& selector) {
    int best = std::numeric_limits<int>::min();
    for (const auto& e : sequence) best = std::max(best, static_cast<int>(selector(e)));
    return best;
}

// The smallest result; the largest int for an empty sequence.
template <std::ranges::range R, typename Selector>
int Min(const R& sequence, Selector&& selector) {
    int best = std::numeric_limits<int>::max();
    for (const auto& e : sequence) best = std::min(best, static_cast<int>(selector(e)));
    return best;
}

template <std::ranges::sized_range R>
int NextInCycle(int no, const R& sequence) {
    const int count = static_cast<int>(std::ranges::size(sequence));
    return no + 1 < count ? no + 1 : 0;
}

// Walks from the last element to the first. The count is read once; each element is fetched (and copied, so the
// action may remove it) when its turn comes. Units and HUD views leave their lists during this walk; an index that
// the action's removals have pushed past the end is skipped.
template <typename T, typename Action>
void ForReverse(std::vector<T>& list, Action&& action) {
    const int count = static_cast<int>(list.size());
    for (int i = count - 1; i >= 0; --i) {
        if (static_cast<std::size_t>(i) >= list.size()) continue;
        T item = list[static_cast<std::size_t>(i)];
        action(item);
    }
}

// --- add and remove -----------------------------------------------------------------------------------------------

// Moves the first occurrence of target to the end; nothing when the list does not hold it.
template <typename T, typename V>
void PushLast(std::vector<T>& list, const V& target) {
    auto it = std::find(list.begin(), list.end(), target);
    if (it == list.end()) return;
    T item = std::move(*it);
    list.erase(it);
    list.push_back(std::move(item));
}

template <typename T, typename V>
void AddOnce(std::vector<T>& list, const V& target) {
    if (std::find(list.begin(), list.end(), target) == list.end()) list.push_back(target);
}

template <typename D, typename K, typename V>
requires requires { typename D::mapped_type; }
bool AddOnce(D& dictionary, const K& key, V&& value) {
    return dictionary.try_emplace(key, std::forward<V>(value)).second;
}

template <typename T, typename V>
bool SafeRemove(std::vector<T>& list, const V& target) {
    auto it = std::find(list.begin(), list.end(), target);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

template <typename D, typename K>
requires requires { typename D::mapped_type; }
void SafeRemove(D& dictionary, const K& target) { dictionary.erase(target); }

// Appends data to the key's list, making the list on first use.
template <typename D, typename K, typename T>
requires requires { typename D::mapped_type::value_type; }
D& AddClassify(D& dictionary, const K& key, const T& data) {
    dictionary[key].push_back(data);
    return dictionary;
}

// Removes the first occurrence of data from the key's list; the list stays, even empty.
template <typename D, typename K, typename T>
requires requires { typename D::mapped_type::value_type; }
D& RemoveClassify(D& dictionary, const K& key, const T& data) {
    auto it = dictionary.find(key);
    if (it != dictionary.end()) SafeRemove(it->second, data);
    return dictionary;
}

// Appends count zeros.
void SetZero(std::vector<int>& list, int count);

// div consecutive parts: count / div elements each, the last part taking the remainder too. A div below 1 gives
// no parts.
template <typename T>
std::vector<std::vector<T>> Split(const std::vector<T>& list, int div) {
    std::vector<std::vector<T>> parts;
    if (div < 1) return parts;
    const std::size_t each = list.size() / static_cast<std::size_t>(div);
    auto from = list.begin();
    for (int i = 0; i < div; ++i) {
        auto to = (i == div - 1) ? list.end() : from + static_cast<std::ptrdiff_t>(each);
        parts.emplace_back(from, to);
        from = to;
    }
    return parts;
}

// --- random picks (this namespace's own generator) ------------------------------------------------------------

// Every element equally likely, in the collection's own order; default (with no draw) for an empty one.
template <std::ranges::sized_range R>
Element<R> GetRandomValue(const R& collection) {
    const auto count = static_cast<int32_t>(std::ranges::size(collection));
    if (count == 0) return Element<R>{};
    auto it = std::ranges::begin(collection);
    std::advance(it, _rand().Next(count));
    return *it;
}
template <std::ranges::sized_range R>
Element<R> GetRandomValue(const R* collection) {
    return collection ? GetRandomValue(*collection) : Element<R>{};
}

// Draws again until the element differs from exception. When no element differs (an empty collection, or every
// element equal to exception) the answer is default rather than a draw that could never end.
template <std::ranges::sized_range R, typename V>
requires requires(const Element<R>& e, const V& v) { e == v; }
Element<R> GetRandomValue(const R& collection, const V& exception) {
    if (All(collection, [&](const auto& e) { return e == exception; })) return Element<R>{};
    for (;;) {
        Element<R> value = GetRandomValue(collection);
        if (!(value == exception)) return value;
    }
}

// The text form: without an exception a single draw; otherwise as above, compared ordinally.
template <std::ranges::sized_range R>
requires std::is_convertible_v<Element<R>, std::string_view> Element<R> GetRandomValue(
    const R& collection, std::optional<std::string_view> exception) {
    if (!exception) return GetRandomValue(collection);
    return GetRandomValue(collection, *exception);
}

// --- numbers and text ---------------------------------------------------------------------------------------------

// Maps src_val from [min_1, max_1] onto [min_2, max_2]; not clamped.
float ValueReMapping(float src_val, float min_1, float max_1, float min_2, float max_2);

// Decimal digits from the left into an int; reading stops at the first character that is not a digit.
int ParseFast(std::string_view s);

// The scale a decimal number carries: its digits after the point as written ("1.50" gives 2).
int GetDecimalFiledCount(std::string_view decimalText);

// The characters after the "." in the double's round-trip text (15 significant digits, or 17 when 15 do not read
// back as the same value); 0 when that text has no point.
int GetDecimalFieldCount(double val);

// The characters of word (UTF-8 characters, not bytes) with "\W*" between each two neighbours, not escaped.
std::string GetRegexPatternIncludeNotWord(std::string_view word);

}  // namespace ExtentionMethod
