#pragma once

#include <algorithm>
#include <exception>
#include <iterator>
#include <ranges>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Tessary/Util/Missing.h"
#include "Tessary/Util/SeededRandom.h"
#include "platform/engine/Random.h"

namespace Tessary {

// Picks, visits and shuffles over lists (std::vector). Forms that take a pointer accept a missing list (null).
// "Nothing" is the element type's default value.
struct ListExtensions {
    // The generator of the shuffles (also used by the array and dictionary shuffles), made from the clock on first use.
    static SeededRandom& rand();
    // The work space of the filtered random pick; a pick must not be re-entered from its own predicate.
    static std::vector<int>& indexList();

    template <typename T>
    static T GetFirst(const std::vector<T>& list) {
        return list.empty() ? T{} : list.front();
    }
    template <typename T>
    static T GetFirst(const std::vector<T>* list) {
        return list ? GetFirst(*list) : T{};
    }

    template <typename T>
    static T GetLast(const std::vector<T>& list) {
        return list.empty() ? T{} : list.back();
    }
    template <typename T>
    static T GetLast(const std::vector<T>* list) {
        return list ? GetLast(*list) : T{};
    }

    // The last element that satisfies the predicate, searching from the end.
    template <typename T, typename Match>
    static T GetLast(const std::vector<T>& list, Match&& match) {
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (match(*it)) return *it;
        }
        return T{};
    }
    template <typename T, typename Match>
    static T GetLast(const std::vector<T>* list, Match&& match) {
        return list ? GetLast(*list, std::forward<Match>(match)) : T{};
    }

    template <typename T, typename Action>
    static void For(std::vector<T>& list, Action&& action) {
        if (Missing::IsMissingCallable(action)) return;
        for (std::size_t i = 0; i < list.size(); ++i) action(static_cast<int>(i), list[i]);
    }

    // An element at an index drawn from the engine's generator.
    template <typename T>
    static T Random(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int32_t>(list.size())))];
    }
    template <typename T>
    static T Random(const std::vector<T>* list) {
        return list ? Random(*list) : T{};
    }

    // A random element that satisfies the predicate: the indices are shuffled and tried in that order.
    template <typename T, typename Match>
    static T Random(const std::vector<T>& list, Match&& match) {
        return FilteredPick(list, indexList(), std::forward<Match>(match));
    }

    // Fisher-Yates with this class's generator; an empty or one-element list draws nothing.
    template <typename R>
    static void Shuffle(R& list) {
        ShuffleWith(list, rand());
    }

    // The satisfying elements, shuffled, cut to at most `max` from the front.
    template <typename T, typename Match>
    requires std::is_invocable_r_v<bool, Match&, const T&>
    static std::vector<T> RandomRange(const std::vector<T>& list, int max, Match&& match) {
        std::vector<T> candidates;
        for (const auto& e : list) {
            if (match(e)) candidates.push_back(e);
        }
        ShuffleAndCut(candidates, max);
        return candidates;
    }

    // Every element, shuffled and cut. With isCopy the caller's list is left alone; without it the caller's own
    // list is shuffled and cut, and a copy of the result is returned.
    template <typename T>
    static std::vector<T> RandomRange(std::vector<T>& list, int max, bool isCopy) {
        if (isCopy) {
            std::vector<T> copy = list;
            ShuffleAndCut(copy, max);
            return copy;
        }
        ShuffleAndCut(list, max);
        return list;
    }

    // Empties target, appends every element converted to the target's element type, returns target.
    template <typename T, typename U>
    static std::vector<U>& Cast(const std::vector<T>& list, std::vector<U>& target) {
        target.clear();
        target.reserve(list.size());
        for (const auto& e : list) target.push_back(static_cast<U>(e));
        return target;
    }

    // The text form of every element; a failure while reading (a missing element included) ends the collection
    // quietly with what was read.
    template <typename R>
    static std::vector<std::string> ToStringList(const R* list) {
        std::vector<std::string> out;
        if (!list) return out;
        try {
            for (const auto& e : *list) {
                if (Missing::IsMissingValue(e)) break;  // a missing element has no text: reading ends there
                out.push_back(TextOf(e));
            }
        } catch (const std::exception&) {
            // what was collected so far stands
        }
        return out;
    }
    template <typename R>
    static std::vector<std::string> ToStringList(const R& list) {
        return ToStringList(&list);
    }

    // Helpers shared with the array and dictionary extensions.
    template <typename R>
    static void ShuffleWith(R& list, SeededRandom& generator) {
        using std::swap;
        const auto count = static_cast<int32_t>(std::ranges::size(list));
        auto first = std::ranges::begin(list);
        for (int32_t n = count; n > 1; --n) {
            const int32_t k = generator.Next(n);
            swap(first[n - 1], first[k]);
        }
    }

    template <typename R, typename Match>
    static auto FilteredPick(const R& list, std::vector<int>& indices, Match&& match)
        -> std::remove_cvref_t<std::ranges::range_value_t<R>> {
        const auto count = static_cast<int>(std::ranges::size(list));
        indices.clear();
        for (int i = 0; i < count; ++i) indices.push_back(i);
        Shuffle(indices);
        auto first = std::ranges::begin(list);
        for (int idx : indices) {
            if (match(first[idx])) return first[idx];
        }
        return {};
    }

    template <typename T>
    static void ShuffleAndCut(std::vector<T>& list, int max) {
        Shuffle(list);
        const auto keep = static_cast<std::size_t>(std::max(max, 0));
        if (list.size() > keep)
            list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(list.size() - keep));
    }

    template <typename T>
    static std::string TextOf(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string>) {
            return std::string(value);
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (requires { value.ToString(); }) {
            return std::string(value.ToString());
        } else if constexpr (requires { value->ToString(); }) {
            return value ? std::string(value->ToString()) : std::string();
        } else {
            return fmt::format("{}", value);
        }
    }
};

}  // namespace Tessary
