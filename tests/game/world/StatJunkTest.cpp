/*
 * Checks the hit points of junk, straight from StatCalc and through a StatJunk set, and the fixed
 * burning rates. The junk's key, world and index settle its full hit points, and the world type
 * decides whether research lowers them. Hp can also be written, which ties the order of a write to
 * the refill on a new index.
 */
#include <gtest/gtest.h>

#include "game/world/StatFixture.h"
#include "world/Burning.h"
#include "rules/StatCalc.h"
#include "world/StatJunk.h"

namespace {

using Tessary::BigNum;

class StatJunkTest : public testsupport::StatTest {};

TEST_F(StatJunkTest, HitPointsGrowToTheCapAndStayFlat) {
    // 10 x 2^min(index, 3) x 1.5.
    const struct {
        int index;
        double hp;
    } cases[] = {{0, 15}, {2, 60}, {3, 120}, {7, 120}};
    // Index 7 lies past the cap: 2^min(7, 3) = 8, so it has 120 hit points like index 3.
    for (const auto& c : cases) {
        EXPECT_NEAR(static_cast<double>(StatCalc::GetJunkMaxHp("J_1", "W_1", c.index)), c.hp, 1e-6) << c.index;
    }
}

TEST_F(StatJunkTest, ANewIndexRestoresFullHitPointsBeforeTheDamageIsWritten) {
    testsupport::FakeJunkOwner junk("J_1", "W_1", WorldType::Main);
    junk.stat(Stat::Create<StatJunk>(junk));
    Stat& s = *junk.stat();
    junk.index = 2;
    s.SetDirty();
    // The dirty set must be refilled to 60 before 5 is taken off. If the refill came after the
    // write, it would put Hp back to 60 and the damage would be lost.
    s.Set(STAT::Hp, s[STAT::MaxHp] - BigNum(5));
    EXPECT_NEAR(static_cast<double>(s[STAT::Hp]), 55, 1e-6);
    EXPECT_NEAR(static_cast<double>(s[STAT::MaxHp]), 60, 1e-6);
}

TEST_F(StatJunkTest, ResearchReducesOnlyMainWorldJunkAndNothingGoesBelowOne) {
    Research("R_Junk", 1);
    testsupport::FakeJunkOwner main("J_1", "W_1", WorldType::Main);
    main.stat(Stat::Create<StatJunk>(main));
    // The research halves 15 to 7.5; the event junk below keeps its 15 although the same research
    // is done.
    EXPECT_NEAR(static_cast<double>(main.stat()->Get(STAT::MaxHp)), 7.5, 1e-6);
    testsupport::FakeJunkOwner event("J_1", "W_E", WorldType::GoldMine);
    event.stat(Stat::Create<StatJunk>(event));
    EXPECT_NEAR(static_cast<double>(event.stat()->Get(STAT::MaxHp)), 15, 1e-6);
    testsupport::FakeJunkOwner tiny("J_Tiny", "W_1", WorldType::Main);
    tiny.stat(Stat::Create<StatJunk>(tiny));
    // Both values are held at 1, so even reduced junk starts with something to break.
    EXPECT_EQ(tiny.stat()->Get(STAT::MaxHp), BigNum(1));
    EXPECT_EQ(tiny.stat()->Get(STAT::Hp), BigNum(1));
}

TEST_F(StatJunkTest, BurningHalvesTimesAndMultipliesEffects) {
    // These scale durations, so a smaller rate is the stronger one: an attack every 2 seconds
    // becomes one every second.
    for (const float rate : {Burning::GetAtkSpdRate(), Burning::GetProduceTimeRate(), Burning::GetSaleTimeRate()}) {
        EXPECT_FLOAT_EQ(rate, 0.5f);
    }
    for (const float rate :
         {Burning::GetAtkRate(), Burning::GetProduceMultipleRate(), Burning::GetSaleCapacityRate()}) {
        EXPECT_FLOAT_EQ(rate, 1.5f);
    }
}

}  // namespace
