#pragma once

#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "Tessary/Collections/ListExtensions.h"
#include "Tessary/Util/Missing.h"
#include "Tessary/Util/SeededRandom.h"

namespace Tessary {

// Searches, visits and picks over dictionaries (any map of key/value pairs; OrderedMap for the ones walked in
// order). "First", "last" and visits follow the dictionary's own enumeration order.
struct DictionayExtensions {
    template <typename D>
    using Value = std::remove_cvref_t<typename D::mapped_type>;

    // The generator of the random value pick, made from the clock on first use.
    static SeededRandom& rand();

    // The first value; an empty dictionary is an invalid operation.
    template <typename D>
    static Value<D> GetFirst(const D& dictionary) {
        if (dictionary.empty()) throw std::logic_error("GetFirst: the dictionary contains no elements");
        return dictionary.begin()->second;
    }
    // The last value; an empty dictionary is an invalid operation.
    template <typename D>
    static Value<D> GetLast(const D& dictionary) {
        if (dictionary.empty()) throw std::logic_error("GetLast: the dictionary contains no elements");
        auto it = dictionary.begin();
        std::advance(it, dictionary.size() - 1);
        return it->second;
    }

    template <typename D>
    static std::vector<Value<D>> ToList(const D& dictionary) {
        std::vector<Value<D>> out;
        out.reserve(dictionary.size());
        for (const auto& [k, v] : dictionary) out.push_back(v);
        return out;
    }

    template <typename D, typename Match>
    static bool Exist(const D& dictionary, Match&& match) {
        for (const auto& [k, v] : dictionary) {
            if (match(v)) return true;
        }
        return false;
    }

    template <typename D, typename Match>
    static Value<D> Find(const D& dictionary, Match&& match) {
        for (const auto& [k, v] : dictionary) {
            if (match(v)) return v;
        }
        return Value<D>{};
    }

    template <typename D, typename Match>
    static std::vector<Value<D>> FindAll(const D& dictionary, Match&& match) {
        std::vector<Value<D>> out;
        for (const auto& [k, v] : dictionary) {
            if (match(v)) out.push_back(v);
        }
        return out;
    }

    template <typename D, typename Action>
    static void Foreach(D& dictionary, Action&& action) {
        if (Missing::IsMissingCallable(action)) return;
        for (auto& [k, v] : dictionary) action(k, v);
    }
    template <typename D, typename Action>
    static void ForeachKey(const D& dictionary, Action&& action) {
        if (Missing::IsMissingCallable(action)) return;
        for (const auto& [k, v] : dictionary) action(k);
    }
    template <typename D, typename Action>
    static void ForeachValue(D& dictionary, Action&& action) {
        if (Missing::IsMissingCallable(action)) return;
        for (auto& [k, v] : dictionary) action(v);
    }

    // The value at a position drawn from this class's generator, walking the keys in order.
    template <typename D>
    static Value<D> Random(const D& dictionary) {
        if (dictionary.empty()) return Value<D>{};
        const int32_t r = rand().Next(static_cast<int32_t>(dictionary.size()));
        auto it = dictionary.begin();
        std::advance(it, r);
        return it->second;
    }
    template <typename D>
    static Value<D> Random(const D* dictionary) {
        return dictionary ? Random(*dictionary) : Value<D>{};
    }

    // A random satisfying value, drawn by the list pick (the engine's generator).
    template <typename D, typename Match>
    static Value<D> Random(const D& dictionary, Match&& match) {
        return ListExtensions::Random(FindAll(dictionary, std::forward<Match>(match)));
    }

    // The satisfying values, shuffled by the list shuffle, cut to at most `max` from the front.
    template <typename D, typename Match>
    static std::vector<Value<D>> RandomRange(const D& dictionary, int max, Match&& match) {
        auto list = FindAll(dictionary, std::forward<Match>(match));
        ListExtensions::ShuffleAndCut(list, max);
        return list;
    }
};

}  // namespace Tessary
