/*
 * Checks that tuples compare by item types and values, hash by summing item hashes, and yield
 * changed copies through SetItem while the source keeps its items.
 */
#include <string>
#include <unordered_set>

#include <gtest/gtest.h>

#include "core/Tuple.h"

TEST(TupleTest, EqualityAndHashFollowTheItems) {
    const auto a = Tuple<>::Create(1, 2);
    const auto b = Tuple<>::Create(1, 2);
    const auto swapped = Tuple<>::Create(2, 1);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(a.GetHashCode(), 3);  // the sum of the items' hashes
    // A sum ignores order, so swapped pairs collide and Equals has to separate them.
    EXPECT_EQ(swapped.GetHashCode(), a.GetHashCode());
    EXPECT_FALSE(a.Equals(swapped));

    const Tuple<int, int>* missing = nullptr;
    EXPECT_FALSE(a.Equals(missing));
    EXPECT_FALSE(a.Equals(Tuple<>::Create(1, 2, 3)));  // a pair is never a triple
    EXPECT_FALSE(a.Equals(Tuple<>::Create(1L, 2L)));   // other item types
    EXPECT_TRUE(Tuple<>::Create(1, 2, 3) == Tuple<>::Create(1, 2, 3));

    const auto wrap = Tuple<>::Create(2147483647, 1);
    // The sum wraps past the largest int to the smallest, written as a subtraction because
    // 2147483648 does not fit an int.
    EXPECT_EQ(wrap.GetHashCode(), -2147483647 - 1);

    std::unordered_set<Tuple<std::string, int>> set{Tuple<>::Create(std::string("x"), 1)};
    EXPECT_EQ(set.count(Tuple<>::Create(std::string("x"), 1)), 1u);
}

TEST(TupleTest, SetItemMakesANewTuple) {
    const auto ab = Tuple<>::Create(std::string("a"), std::string("b"));
    const auto ac = ab.SetItem2("c");
    EXPECT_EQ(ac.Item1(), "a");
    EXPECT_EQ(ac.Item2(), "c");
    EXPECT_EQ(ab.Item2(), "b");
    // Each call works on the previous result: (1, 2, 9), then (0, 2, 9).
    const auto t = Tuple<>::Create(1, 2, 3).SetItem3(9).SetItem1(0);
    EXPECT_TRUE(t.Equals(Tuple<>::Create(0, 2, 9)));
}
