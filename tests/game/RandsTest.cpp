/*
 * Tests the random helpers and the listing of enum values. The fixture starts from a fixed seed,
 * so the sampling tests repeat the same draws on each run. Where a threshold matters, a seed is
 * searched whose first draw is the wanted number, and the helper is then called once. Comparing
 * the generator's state before and after shows which calls use up no draw.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/EnumUtil.h"
#include "core/Rands.h"
#include "platform/engine/Random.h"

namespace {

bool SameState(platform::Random::State a, platform::Random::State b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// Feeds the generator a state whose next draw is known, so that a threshold can be hit exactly: we search seeds
// for one whose first integer draw in [lo, hi) is the wanted value.
void SeedForFirstDraw(int lo, int hiExclusive, int wanted) {
    // The bounds have to be those the tested helper draws with, since another range would turn the
    // same seed into another number.
    for (int seed = 0; seed < 100000; ++seed) {
        platform::Random::InitState(seed);
        if (platform::Random::Range(lo, hiExclusive) == wanted) {
            // The trial draw moved the generator on, so the seed is set again to make the wanted
            // value come next.
            platform::Random::InitState(seed);
            return;
        }
    }
    // Ends just this helper; the calling test runs on with the failure recorded.
    FAIL() << "no seed gives " << wanted;
}

class RandsTest : public ::testing::Test {
protected:
    void SetUp() override { Rands::SetSeed(1234); }
};

enum class Grade : int { Normal = 0, Rare = 2, Epic = 1, Hidden = -1 };
TESSARY_ENUM(Grade, Normal, Rare, Epic, Hidden)

}  // namespace

TEST_F(RandsTest, PercentThresholds) {
    for (int i = 0; i < 200; ++i) {
        // The lowest roll is 1, so a weight of 0 can never win; the highest is 100, so a weight of
        // 100 cannot lose.
        EXPECT_FALSE(Rands::Percent(0));
        EXPECT_FALSE(Rands::Percent(-5));
        EXPECT_TRUE(Rands::Percent(100));
        EXPECT_TRUE(Rands::Percent(150));
        EXPECT_FALSE(Rands::PercentF(0.0f));
    }
    // The roll is on 1..100 and succeeds at or below the weight.
    SeedForFirstDraw(1, 101, 30);
    EXPECT_TRUE(Rands::Percent(30));
    SeedForFirstDraw(1, 101, 31);
    EXPECT_FALSE(Rands::Percent(30));
}

TEST_F(RandsTest, IntegerRanges) {
    const auto before = platform::Random::state();
    EXPECT_EQ(Rands::Range(3, 3), 3);
    EXPECT_EQ(Rands::RangeEx(3, 3), 3);
    // A range with one value must leave the generator alone, or the draws after it would shift.
    EXPECT_TRUE(SameState(before, platform::Random::state()));  // no draw

    std::set<int> inclusive, exclusive;
    // With 500 draws a missing value would mean a wrong bound rather than bad luck: a given face
    // of six stays away with a chance of (5/6)^500.
    for (int i = 0; i < 500; ++i) {
        inclusive.insert(Rands::Range(1, 6));
        exclusive.insert(Rands::RangeEx(0, 3));
    }
    EXPECT_EQ(inclusive, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(exclusive, (std::set<int>{0, 1, 2}));

    for (int i = 0; i < 50; ++i) {
        // The upper end is the largest int, so adding 1 to make it exclusive would overflow.
        const int top = Rands::Range(2147483646, 2147483647);
        EXPECT_TRUE(top == 2147483646 || top == 2147483647);
    }
}

TEST_F(RandsTest, OneInThree) {
    int trues = 0, plus = 0;
    const int n = 30000;
    for (int i = 0; i < n; ++i) {
        trues += Rands::GetRandBool() ? 1 : 0;
        const int dir = Rands::GetRandDirX();
        ASSERT_TRUE(dir == 1 || dir == -1);
        // Right comes up in one draw of three and left in two; the helper is not an even coin.
        plus += dir == 1 ? 1 : 0;
    }
    // The standard deviation of the share is about 0.003 at this count, so 0.02 leaves ample room.
    EXPECT_NEAR(trues / double(n), 1.0 / 3.0, 0.02);
    EXPECT_NEAR(plus / double(n), 1.0 / 3.0, 0.02);
}

TEST_F(RandsTest, UniqueRangeDiffersAndEndsOnASingleValueRange) {
    int last = 2;
    for (int i = 0; i < 50; ++i) {
        const int before = last;
        // The last argument is read and written: it names the value to avoid and then holds the
        // new one, ready for the next call.
        const int v = Rands::UniqueRange(1, 3, last);
        EXPECT_NE(v, before);
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 3);
        EXPECT_EQ(last, v);
    }
    int prev = 1;
    for (int i = 0; i < 50; ++i) {
        const int before = prev;
        EXPECT_NE(Rands::UniqueRangeEx(0, 3, prev), before);
    }
    // Only one value can come up: it is the answer, even though it equals lastVal.
    int same = 4;
    // Drawing again until the value differs would never end here.
    EXPECT_EQ(Rands::UniqueRange(4, 4, same), 4);
    int ex = 4;
    EXPECT_EQ(Rands::UniqueRangeEx(4, 5, ex), 4);
    // The exclusive range 4 to 4 is empty and still answers its lower bound.
    EXPECT_EQ(Rands::UniqueRangeEx(4, 4, ex), 4);
}

TEST_F(RandsTest, WeightedRandomIdx) {
    const auto before = platform::Random::state();
    // An index of -1 means that nothing can be chosen, for weights that sum to 0 as for an empty
    // list.
    EXPECT_EQ(Rands::WeightedRandomIdx(std::vector<int>{0, 0}), -1);
    EXPECT_EQ(Rands::WeightedRandomIdx(std::vector<int>{}), -1);
    EXPECT_EQ(Rands::WeightedRandomIdx(std::vector<int>{0, 1, 0}), 1);
    EXPECT_TRUE(SameState(before, platform::Random::state()));  // sums 0 and 1 draw nothing
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Rands::WeightedRandomIdx(std::vector<int>{5}), 0);

    // Weights (1, 3): the pick 1 gives index 0; picks 2, 3 and 4 give index 1.
    const std::vector<int> weights{1, 3};
    struct Case {
        int pick, index;
    };
    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{3, 1}, Case{4, 1}}) {
        // The weights sum to 4, so the pick lies in 1..4. It is compared with the running sums 1
        // and 4: a pick of 1 stops at the first, a pick of 2 goes on to the second.
        SeedForFirstDraw(1, 5, c.pick);
        EXPECT_EQ(Rands::WeightedRandomIdx(weights), c.index) << "pick " << c.pick;
    }
}

TEST_F(RandsTest, WeightedItemsAndPicks) {
    const std::vector<std::string> items{"a", "b"};
    EXPECT_EQ(Rands::WeightedRandomItem(items, std::vector<int>{0, 0}), "");     // no positive weight: nothing
    EXPECT_EQ(Rands::WeightedRandomItem(items, std::vector<int>{0, 0, 4}), "");  // weights past the list
    EXPECT_EQ(Rands::WeightedRandomItem(items, std::vector<int>{0, 7}), "b");

    // Keys 0 and 10: the first item only for a draw of 0.
    const std::map<int, std::string> thresholds{{0, "first"}, {10, "second"}};
    SeedForFirstDraw(0, 11, 0);
    EXPECT_EQ(Rands::Weighted(thresholds), "first");
    // The draw runs from 0 to the last key, and the first key not below it wins. A draw of 1 is
    // past key 0 and so goes to key 10.
    SeedForFirstDraw(0, 11, 1);
    EXPECT_EQ(Rands::Weighted(thresholds), "second");
    SeedForFirstDraw(0, 11, 10);
    EXPECT_EQ(Rands::Weighted(thresholds), "second");
    EXPECT_EQ(Rands::Weighted(std::map<int, std::string>{}), "");

    const std::vector<int> array{4, 5, 6};
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) seen.insert(Rands::PickOne(array));
    EXPECT_EQ(seen, (std::set<int>{4, 5, 6}));
    // An empty list gives the default value of its element type, as the empty map above gives an
    // empty string.
    EXPECT_EQ(Rands::PickOne(std::vector<int>{}), 0);
}

TEST_F(RandsTest, FloatRangesIncludeBothEnds) {
    for (int i = 0; i < 200; ++i) {
        const float v = Rands::Range(2.0f, 3.0f);
        EXPECT_GE(v, 2.0f);
        EXPECT_LE(v, 3.0f);
        const float g = Rands::GetValue();
        EXPECT_GE(g, 0.0f);
        EXPECT_LE(g, 1.0f);
    }
    // Equal ends are a valid range with one answer.
    EXPECT_FLOAT_EQ(Rands::Range(std::pair<float, float>{5.0f, 5.0f}), 5.0f);
}

TEST(EnumUtilTest, GetValuesAscendingAsUnsigned) {
    // The order follows the values read as unsigned, not the declaration. Normal is 0, Epic 1 and
    // Rare 2, while -1 becomes the largest unsigned number and puts Hidden last.
    EXPECT_EQ(EnumUtil::GetValues<Grade>(),
              (std::vector<Grade>{Grade::Normal, Grade::Epic, Grade::Rare, Grade::Hidden}));
}
