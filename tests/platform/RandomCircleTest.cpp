/*
 * Draws 4000 points from a fixed seed and checks that they stay in the unit circle and spread
 * evenly over its area.
 */
#include <gtest/gtest.h>

#include "platform/engine/Random.h"

TEST(RandomTest, InsideUnitCircleStaysInsideAndFillsEveryQuadrant) {
    platform::Random::InitState(7);
    int quadrants[4] = {};
    int outer = 0;
    for (int i = 0; i < 4000; ++i) {
        const platform::Vector2 p = platform::Random::insideUnitCircle();
        ASSERT_LE(p.sqrMagnitude(), 1.0f + 1e-5f);
        ++quadrants[(p.x >= 0 ? 0 : 1) + (p.y >= 0 ? 0 : 2)];
        if (p.sqrMagnitude() > 0.25f) ++outer;  // the ring beyond radius 0.5 holds three quarters of the area
    }
    // An even spread puts about 1000 points in each quadrant.
    for (int q : quadrants) EXPECT_GT(q, 800);
    EXPECT_NEAR(outer / 4000.0, 0.75, 0.04);
}
