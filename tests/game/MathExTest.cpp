/*
 * Checks of the small maths helpers at their edges: negative and zero operands, rounding below
 * zero, empty lists, and random points measured against their radius.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "core/MathEx.h"
#include "platform/engine/Random.h"

TEST(MathExTest, AddCycleKeepsTheDividendsSign) {
    struct Case {
        int value, max, add, expected;
    };
    // Worked through: (4 + 3) % 5 = 2, and (-7 + 1) % 5 = -1 because the remainder takes the
    // dividend's sign. A max of 0 gives 0 instead of dividing by zero.
    for (const Case c :
         {Case{-1, 5, 0, -1}, Case{4, 5, 3, 2}, Case{2, 5, 1, 3}, Case{-7, 5, 1, -1}, Case{3, 0, 1, 0}}) {
        EXPECT_EQ(MathEx::AddCycle(c.value, c.max, c.add), c.expected) << c.value << "+" << c.add << "%" << c.max;
    }
}

TEST(MathExTest, FloorCeilAndSpread) {
    EXPECT_FLOAT_EQ(MathEx::Floor(1.2345f, 2), 1.23f);
    EXPECT_FLOAT_EQ(MathEx::Ceil(1.2345f, 2), 1.24f);
    EXPECT_FLOAT_EQ(MathEx::Floor(-1.5f, 0), -2.0f);
    EXPECT_FLOAT_EQ(MathEx::GetSpreadX(2, 0, 10.0f), 0.0f);
    EXPECT_FLOAT_EQ(MathEx::GetSpreadX(2, 1, 10.0f), 5.0f);
    // An empty list gives the lowest int for the maximum and the highest for the minimum. The
    // lowest is written as a subtraction because 2147483648 does not fit an int.
    EXPECT_EQ(MathEx::GetMax(std::vector<int>{}), -2147483647 - 1);
    EXPECT_EQ(MathEx::GetMin(std::vector<int>{}), 2147483647);
    EXPECT_EQ(MathEx::GetMax(std::vector<int>{3, 9, -2}), 9);
    EXPECT_EQ(MathEx::GetMin(std::vector<int>{3, 9, -2}), -2);
}

TEST(MathExTest, RandomPointsStayOnTheirCircles) {
    // A fixed seed makes the 200 draws the same on each run.
    platform::Random::InitState(5);
    for (int i = 0; i < 200; ++i) {
        const auto inside = MathEx::RandPoint(platform::Vector3(100, 100, 100), 2.0f);
        EXPECT_LE(std::sqrt(inside.x * inside.x + inside.y * inside.y), 2.0f + 1e-5f);
        EXPECT_EQ(inside.z, 0.0f);
        const auto on = MathEx::GetRandCirclePoint(3.0f);
        EXPECT_NEAR(std::sqrt(on.x * on.x + on.y * on.y), 3.0f, 1e-4f);
    }
}
