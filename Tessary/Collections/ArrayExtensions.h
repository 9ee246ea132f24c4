#pragma once

#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "Tessary/Collections/ListExtensions.h"
#include "Tessary/Util/Missing.h"
#include "Tessary/Util/SeededRandom.h"
#include "platform/engine/Random.h"

namespace Tessary {

// Picks, searches, visits and shuffles over arrays (any random-access range: std::array, std::vector, std::span).
// Forms that take a pointer accept a missing array (null). "Nothing" is the element type's default value.
struct ArrayExtensions {
    template <typename A>
    using Element = std::remove_cvref_t<std::ranges::range_value_t<A>>;

    // The generator of the array shuffle, made from the clock on first use.
    static SeededRandom& rand();
    // The work space of the filtered random pick; a pick must not be re-entered from its own predicate.
    static std::vector<int>& indexList();

    template <std::ranges::random_access_range A>
    static Element<A> GetFirst(const A& array) {
        return std::ranges::empty(array) ? Element<A>{} : *std::ranges::begin(array);
    }
    template <std::ranges::random_access_range A>
    static Element<A> GetFirst(const A* array) {
        return array ? GetFirst(*array) : Element<A>{};
    }

    template <std::ranges::random_access_range A>
    static Element<A> GetLast(const A& array) {
        return std::ranges::empty(array) ? Element<A>{} : std::ranges::begin(array)[std::ranges::size(array) - 1];
    }
    template <std::ranges::random_access_range A>
    static Element<A> GetLast(const A* array) {
        return array ? GetLast(*array) : Element<A>{};
    }

    // The last element that satisfies the predicate, searching from the end.
    template <std::ranges::random_access_range A, typename Match>
    static Element<A> GetLast(const A& array, Match&& match) {
        auto first = std::ranges::begin(array);
        for (auto i = std::ranges::size(array); i > 0; --i) {
            if (match(first[i - 1])) return first[i - 1];
        }
        return Element<A>{};
    }
    template <std::ranges::random_access_range A, typename Match>
    static Element<A> GetLast(const A* array, Match&& match) {
        return array ? GetLast(*array, std::forward<Match>(match)) : Element<A>{};
    }

    // True at the first element that satisfies the predicate, testing from the front.
    template <std::ranges::random_access_range A, typename Match>
    static bool Exist(const A& array, Match&& match) {
        for (const auto& e : array) {
            if (match(e)) return true;
        }
        return false;
    }
    template <std::ranges::random_access_range A, typename Match>
    static bool Exist(const A* array, Match&& match) {
        return array && Exist(*array, std::forward<Match>(match));
    }

    template <std::ranges::random_access_range A, typename Action>
    static void For(A& array, Action&& action) {
        if (Missing::IsMissingCallable(action)) return;
        auto first = std::ranges::begin(array);
        const auto count = std::ranges::size(array);
        for (std::size_t i = 0; i < count; ++i) action(static_cast<int>(i), first[i]);
    }

    // An element at an index drawn from the engine's generator.
    template <std::ranges::random_access_range A>
    static Element<A> Random(const A& array) {
        if (std::ranges::empty(array)) return Element<A>{};
        const auto count = static_cast<int32_t>(std::ranges::size(array));
        return std::ranges::begin(array)[platform::Random::Range(0, count)];
    }
    template <std::ranges::random_access_range A>
    static Element<A> Random(const A* array) {
        return array ? Random(*array) : Element<A>{};
    }

    // A random element that satisfies the predicate; the index order is shuffled by the list shuffle.
    template <std::ranges::random_access_range A, typename Match>
    static Element<A> Random(const A& array, Match&& match) {
        return ListExtensions::FilteredPick(array, indexList(), std::forward<Match>(match));
    }

    // Fisher-Yates in place with this class's generator; an empty or one-element array draws nothing.
    template <std::ranges::random_access_range A>
    static void Shuffle(A& array) {
        ListExtensions::ShuffleWith(array, rand());
    }
};

}  // namespace Tessary
