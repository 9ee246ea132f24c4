/*
 * Checks the list, array and dictionary helpers that pick, search, shuffle, cut and convert.
 * Several of them also take a pointer to a container, and a null pointer then gives a default
 * value or an empty result. Each of the three classes has its own static generator, seeded anew
 * before each test, and the tests count its draws to show how much randomness a call used and
 * whose generator it came from. Results that depend on the draw are compared sorted, by size or by
 * membership, so no particular sequence is expected.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Tessary/Collections/ArrayExtensions.h"
#include "Tessary/Collections/DictionayExtensions.h"
#include "Tessary/Collections/ListExtensions.h"
#include "Tessary/Collections/OrderedMap.h"
#include "platform/engine/Random.h"

using Tessary::ArrayExtensions;
using Tessary::DictionayExtensions;
using Tessary::ListExtensions;

namespace {

struct Reward {
    std::string key;
    int amount = 0;
};

// Takes the vector by value, so the caller's list keeps the order that the shuffle gave it.
std::vector<int> Sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

class CollectionExtensionsTest : public ::testing::Test {
protected:
    // The generators are shared by the whole program, and tests compare absolute draw counts such
    // as 0 and 7, so counting has to start from here each time.
    void SetUp() override {
        platform::Random::InitState(7);
        ListExtensions::rand().Seed(11);
        ArrayExtensions::rand().Seed(12);
        DictionayExtensions::rand().Seed(13);
    }
};

}  // namespace

TEST_F(CollectionExtensionsTest, FirstAndLastAnswerNothingForEmptyOrMissing) {
    const std::vector<int> empty;
    const std::vector<Reward>* missing = nullptr;
    // The answer is a value-initialised element. For int that is 0, so the result alone cannot
    // tell an empty list from one that ends in 0.
    EXPECT_EQ(ListExtensions::GetLast(empty), 0);
    EXPECT_EQ(ListExtensions::GetFirst(missing).amount, 0);
    EXPECT_TRUE(ListExtensions::GetLast(missing).key.empty());
    const std::vector<int> list{1, 2, 3, 4};
    EXPECT_EQ(ListExtensions::GetFirst(list), 1);
    EXPECT_EQ(ListExtensions::GetLast(list), 4);
    // 4 fails the condition and is passed over, which leaves 3 as the last odd element. Without a
    // match the default comes back, as for an empty list.
    EXPECT_EQ(ListExtensions::GetLast(list, [](int v) { return v % 2 == 1; }), 3);
    EXPECT_EQ(ListExtensions::GetLast(list, [](int v) { return v > 9; }), 0);

    const std::array<int, 3> array{5, 6, 7};
    const std::array<int, 3>* noArray = nullptr;
    EXPECT_EQ(ArrayExtensions::GetFirst(array), 5);
    EXPECT_EQ(ArrayExtensions::GetLast(array), 7);
    EXPECT_EQ(ArrayExtensions::GetLast(noArray), 0);
    // The condition accepts everything, so false can only come from the missing array.
    EXPECT_FALSE(ArrayExtensions::Exist(noArray, [](int) { return true; }));
    EXPECT_TRUE(ArrayExtensions::Exist(array, [](int v) { return v == 6; }));
    EXPECT_EQ(ArrayExtensions::Random(noArray), 0);
}

TEST_F(CollectionExtensionsTest, ForSkipsAMissingActionAndPassesIndices) {
    std::vector<int> list{4, 5};
    // Calling an empty std::function throws std::bad_function_call, so For has to test it before
    // the loop.
    std::function<void(int, int&)> none;
    ListExtensions::For(list, none);
    // Indices start at 0 and elements come by reference: 4 + 0 * 10 = 4 and 5 + 1 * 10 = 15.
    ListExtensions::For(list, [](int i, int& v) { v += i * 10; });
    EXPECT_EQ(list, (std::vector<int>{4, 15}));
}

TEST_F(CollectionExtensionsTest, ShuffleIsAPermutationAndSmallListsDrawNothing) {
    std::vector<int> one{1};
    ListExtensions::Shuffle(one);
    EXPECT_EQ(ListExtensions::rand().DrawCount(), 0u);

    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    ListExtensions::Shuffle(list);
    EXPECT_EQ(ListExtensions::rand().DrawCount(), 7u);  // n from 8 down to 2
    // Sorting shows that nothing was lost or doubled. The test does not ask for a changed order,
    // since a shuffle may give back the one it started from.
    EXPECT_EQ(Sorted(list), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    std::array<int, 4> array{1, 2, 3, 4};
    ArrayExtensions::Shuffle(array);
    // A plain array shuffle draws from the array class's own generator, for n = 4, 3 and 2.
    EXPECT_EQ(ArrayExtensions::rand().DrawCount(), 3u);
}

TEST_F(CollectionExtensionsTest, FilteredRandomPickTriesEveryElementOnceThenGivesNothing) {
    const std::vector<int> array{1, 3, 5, 7};
    int calls = 0;
    // No element is even, so the pick tries all four and then gives the default. Exactly four
    // calls mean that none was tried twice.
    EXPECT_EQ(ArrayExtensions::Random(array,
                                      [&](int v) {
                                          ++calls;
                                          return v % 2 == 0;
                                      }),
              0);
    EXPECT_EQ(calls, 4);
    // Just one element passes, so the answer is 5 in whatever order the elements are tried.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(ListExtensions::Random(array, [](int v) { return v == 5; }), 5);
    }
    // Both classes shuffle the work list with the list generator.
    EXPECT_GT(ListExtensions::rand().DrawCount(), 0u);
    EXPECT_EQ(ArrayExtensions::rand().DrawCount(), 0u);
}

TEST_F(CollectionExtensionsTest, RandomRangeCutsFromTheFront) {
    const std::vector<int> three{1, 2, 3};
    // A count above the size is cut down to it: 5 asked of three elements gives all three.
    EXPECT_EQ(Sorted(ListExtensions::RandomRange(three, 5, [](int) { return true; })), three);
    auto two = ListExtensions::RandomRange(three, 2, [](int) { return true; });
    EXPECT_EQ(two.size(), 2u);
    // Elements are taken without putting them back. The source values differ, so two equal results
    // would mean one element was taken twice.
    EXPECT_NE(two[0], two[1]);
    EXPECT_TRUE(ListExtensions::RandomRange(three, -1, [](int) { return true; }).empty());

    std::vector<int> own{1, 2, 3, 4, 5};
    // The last argument chooses whether to work on a copy. With true, own keeps its five elements;
    // with false, own itself shrinks to three and the returned list equals it.
    auto copy = ListExtensions::RandomRange(own, 3, true);
    EXPECT_EQ(own.size(), 5u);
    EXPECT_EQ(copy.size(), 3u);
    auto same = ListExtensions::RandomRange(own, 3, false);
    EXPECT_EQ(own.size(), 3u);  // the caller's own list was shuffled and cut
    EXPECT_EQ(same, own);
}

TEST_F(CollectionExtensionsTest, CastAndTextList) {
    // The 9.0 has to vanish, because Cast replaces what the target held.
    std::vector<double> target{9.0};
    ListExtensions::Cast(std::vector<int>{1, 2}, target);
    EXPECT_EQ(target, (std::vector<double>{1.0, 2.0}));
    EXPECT_EQ(ListExtensions::ToStringList(std::vector<int>{1, -2}), (std::vector<std::string>{"1", "-2"}));
    const std::vector<int>* missing = nullptr;
    EXPECT_TRUE(ListExtensions::ToStringList(missing).empty());

    struct Flaky {
        int n;
        std::string ToString() const {
            if (n < 0) throw std::runtime_error("unreadable");
            return "n" + std::to_string(n);
        }
    };
    // The exception for -1 ends the conversion but does not reach the caller, who gets what was
    // converted so far. The good element 2 comes after it and is missing too.
    EXPECT_EQ(ListExtensions::ToStringList(std::vector<Flaky>{{1}, {-1}, {2}}), (std::vector<std::string>{"n1"}));
    // A null text ends the list in the same way, so "b" is not reached.
    const char* texts[] = {"a", nullptr, "b"};
    EXPECT_EQ(ListExtensions::ToStringList(std::vector<const char*>(texts, texts + 3)),
              (std::vector<std::string>{"a"}));
}

TEST_F(CollectionExtensionsTest, DictionaryOrderSearchesAndPicks) {
    Tessary::OrderedMap<std::string, int> map;
    // On an empty map GetFirst and GetLast throw, where the list helpers answer a default. Random
    // still answers 0.
    EXPECT_THROW(DictionayExtensions::GetFirst(map), std::logic_error);
    EXPECT_THROW(DictionayExtensions::GetLast(map), std::logic_error);
    EXPECT_EQ(DictionayExtensions::Random(map), 0);
    const decltype(map)* missing = nullptr;
    EXPECT_EQ(DictionayExtensions::Random(missing), 0);

    map.Set("A", 1);
    map.Set("B", 2);
    map.Set("C", 3);
    EXPECT_EQ(DictionayExtensions::GetFirst(map), 1);
    EXPECT_EQ(DictionayExtensions::GetLast(map), 3);
    EXPECT_EQ(DictionayExtensions::ToList(map), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(DictionayExtensions::Find(map, [](int v) { return v > 1; }), 2);
    EXPECT_EQ(DictionayExtensions::Find(map, [](int v) { return v > 5; }), 0);
    EXPECT_EQ(DictionayExtensions::FindAll(map, [](int v) { return v != 2; }), (std::vector<int>{1, 3}));
    EXPECT_TRUE(DictionayExtensions::Exist(map, [](int v) { return v == 3; }));

    std::string keys;
    DictionayExtensions::ForeachKey(map, [&](const std::string& k) { keys += k; });
    EXPECT_EQ(keys, "ABC");
    // Values come by reference, so this changes the map itself, and the picks below expect 10, 20
    // or 30.
    DictionayExtensions::ForeachValue(map, [](int& v) { v *= 10; });
    EXPECT_EQ(map.at("B"), 20);

    // Taken as a difference, so the earlier calls on the empty and the missing map do not matter
    // to the count.
    const int before = static_cast<int>(DictionayExtensions::rand().DrawCount());
    const int picked = DictionayExtensions::Random(map);
    EXPECT_TRUE(picked == 10 || picked == 20 || picked == 30);
    EXPECT_EQ(static_cast<int>(DictionayExtensions::rand().DrawCount()), before + 1);
    EXPECT_EQ(DictionayExtensions::Random(map, [](int v) { return v == 30; }), 30);
    EXPECT_EQ(DictionayExtensions::RandomRange(map, 2, [](int) { return true; }).size(), 2u);
}
