#pragma once

#include <cstdint>
#include <iterator>
#include <map>
#include <ranges>
#include <utility>
#include <vector>

// The game's one door to chance. Every draw comes from the engine's global generator, so a seed fixes the whole
// game's sequence. Conventions the callers rely on: percent rolls on the whole numbers 1 to 100, integer ranges
// with the upper end included (RangeEx excludes it), weighted picks over integer weights, and a yes-or-no that is
// true one time in three.
struct Rands {
    static void SetSeed(int seed);

    // Uniform in [0, 1], both ends included.
    static float GetValue();

    // True when a whole number drawn from 1 to 100 is at most trueWeight.
    static bool Percent(int trueWeight);
    // True when a float drawn from [0, 100] is strictly below trueWeight.
    static bool PercentF(float trueWeight);

    // Uniform float in [min, max], both ends included.
    static float Range(float min, float max);
    static float Range(std::pair<float, float> range) { return Range(range.first, range.second); }
    // Uniform whole number from min to max, both included; min (without a draw) when they are equal.
    static int Range(int min, int max);
    // Uniform whole number from min (included) to max (excluded); min when they are equal.
    static int RangeEx(int min, int max);

    // Draws Range / RangeEx until the result differs from lastVal, stores it there and returns it. A range that
    // holds no other value answers its only value instead of drawing for ever.
    static int UniqueRange(int min, int max, int& lastVal);
    static int UniqueRangeEx(int min, int max, int& lastVal);

    // +1 one time in three, -1 two times in three.
    static int GetRandDirX();
    // True one time in three.
    static bool GetRandBool();

    // An index chosen with probability weight / sum; -1 when no weight is positive. The weights are walked twice.
    template <std::ranges::forward_range W>
    static int WeightedRandomIdx(const W& weights) {
        int64_t sum = 0;
        for (const auto& w : weights) sum += static_cast<int64_t>(w);
        const int64_t pick = (sum == 1) ? 1 : Range(1, static_cast<int>(ClampToInt(sum)));
        int64_t total = 0;
        int index = 0;
        for (const auto& w : weights) {
            total += static_cast<int64_t>(w);
            if (total >= pick) return index;
            ++index;
        }
        return -1;
    }

    // The item at WeightedRandomIdx(weights); the item type's default when no weight is positive or the weights
    // run past the list.
    template <typename T, std::ranges::forward_range W>
    static T WeightedRandomItem(const std::vector<T>& list, const W& weights) {
        const int idx = WeightedRandomIdx(weights);
        if (idx < 0 || static_cast<std::size_t>(idx) >= list.size()) return T{};
        return list[static_cast<std::size_t>(idx)];
    }

    // Keys are upper thresholds (included) counted from 0: a draw a in 0..largest key picks the item of the first
    // key that is at least a. The item type's default for an empty map.
    template <typename T>
    static T Weighted(const std::map<int, T>& thresholds) {
        if (thresholds.empty()) return T{};
        const int largest = thresholds.rbegin()->first;
        const int a = Range(0, largest);
        for (const auto& [key, item] : thresholds) {
            if (key >= a) return item;
        }
        return T{};  // only reached with negative keys
    }

    // Every element equally likely; the element type's default for an empty array.
    template <std::ranges::random_access_range A>
    static auto PickOne(const A& array) -> std::remove_cvref_t<std::ranges::range_value_t<A>> {
        const auto count = static_cast<int>(std::ranges::size(array));
        if (count == 0) return {};
        return std::ranges::begin(array)[RangeEx(0, count)];
    }

private:
    static int64_t ClampToInt(int64_t v) { return v > INT32_MAX ? INT32_MAX : v; }
};
