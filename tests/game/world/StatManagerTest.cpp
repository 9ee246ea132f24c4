/*
 * Checks manager stats and the skills that feed them, by direct calls to StatCalcManager and
 * StatCalcManagerSkill and through a StatManager set. A manager's attack starts from the attack of
 * its factory, so the factory's set must exist and be up to date before the manager's set is read.
 * Skills are gathered from the managers placed in the player's record, then combined as products
 * or sums, each with its own neutral value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/world/StatFixture.h"
#include "platform/engine/LogCapture.h"
#include "rules/StatCalcManager.h"
#include "rules/StatCalcManagerSkill.h"
#include "world/StatFactory.h"
#include "world/StatManager.h"

namespace {

using Tessary::BigNum;

class StatManagerTest : public testsupport::StatTest {
protected:
    void SetUp() override {
        StatTest::SetUp();
        // Built before any manager is placed, so a test that places one and reads this set has to
        // mark it dirty first.
        dig.stat(Stat::Create<StatFactory>(dig));
    }
    testsupport::FakeFactoryOwner dig{"F_Dig", WorldType::Main};
};

TEST_F(StatManagerTest, EmptySkillListsCombineToTheirNeutralValues) {
    // An empty list has to leave the result it joins unchanged: 1 for the three products, 0 for
    // the sum.
    const std::vector<float> none;
    EXPECT_FLOAT_EQ(StatCalcManagerSkill::DecMul(none), 1.0f);
    EXPECT_FLOAT_EQ(StatCalcManagerSkill::IncMul(none), 1.0f);
    EXPECT_FLOAT_EQ(StatCalcManagerSkill::Sum(none), 0.0f);
    EXPECT_FLOAT_EQ(StatCalcManagerSkill::Mul(none), 1.0f);
    const std::vector<float> two{0.5f, 0.25f};
    // DecMul multiplies 1 - v and IncMul 1 + v, so 0.5 and 0.25 give 0.375 and 1.875. Mul takes
    // the values as they are.
    EXPECT_FLOAT_EQ(StatCalcManagerSkill::DecMul(two), 0.5f * 0.75f);
    EXPECT_FLOAT_EQ(StatCalcManagerSkill::IncMul(two), 1.5f * 1.25f);
    EXPECT_FLOAT_EQ(StatCalcManagerSkill::Sum(two), 0.75f);
    EXPECT_FLOAT_EQ(StatCalcManagerSkill::Mul(two), 0.125f);
}

TEST_F(StatManagerTest, FactoryMasksFollowKindAndTool) {
    // Each mask is a sum of flags, and 4096 is in all six. Laser is 4096 + 1024 + 4 and hammer
    // 4096 + 16 + 4, so the two share a flag and still differ by one, which lets a skill reach
    // both or just one of them.
    EXPECT_EQ(static_cast<int>(StatCalcManagerSkill::GetSkillTargetFromFactroy("F_Dig")), 12290);
    EXPECT_EQ(static_cast<int>(StatCalcManagerSkill::GetSkillTargetFromFactroy("F_Make")), 4096);
    EXPECT_EQ(static_cast<int>(StatCalcManagerSkill::GetSkillTargetFromFactroy("F_Laser")), 5124);
    EXPECT_EQ(static_cast<int>(StatCalcManagerSkill::GetSkillTargetFromFactroy("F_Hammer")), 4116);
    EXPECT_EQ(static_cast<int>(StatCalcManagerSkill::GetSkillTargetFromFactroy("F_Sale")), 4104);
    EXPECT_EQ(static_cast<int>(StatCalcManagerSkill::GetSkillTargetFromFactroy("F_Balls")), 20480);
    // A world type without an entry throws; it does not fall back to some other world's stat.
    EXPECT_THROW(StatCalcManagerSkill::SkillPachinkoProfit(static_cast<WorldType>(7)), std::out_of_range);
    EXPECT_EQ(StatCalcManagerSkill::SkillPachinkoDelay(WorldType::Galaxy), STAT::MS_CubeDelay);
    EXPECT_EQ(StatCalcManager::StatPachinkoProfit(WorldType::DiamondMine), STAT::M_PachinkoDrillProfit);
}

TEST_F(StatManagerTest, ASkillBelowItsFirstUnlockLevelAddsNothing) {
    // The late skill unlocks at 10: at 9 it adds nothing, not its base value.
    EXPECT_FLOAT_EQ(StatCalcManagerSkill::GetManMSValue("Man_Dig2", 9, SkillTarget::Self, STAT::MS_Atk), 1.0f);
    // At the unlock level the effect of 5 counts in full, as 1 + 5 = 6. One level lower the result
    // is 1, which leaves a product as it was.
    EXPECT_FLOAT_EQ(StatCalcManagerSkill::GetManMSValue("Man_Dig2", 10, SkillTarget::Self, STAT::MS_Atk), 6.0f);
    // The self skill's second level at 5: 0.5 + 0.5.
    EXPECT_FLOAT_EQ(StatCalcManagerSkill::GetManMSValue("Man_Dig", 5, SkillTarget::Self, STAT::MS_Atk), 2.0f);
    // A main stat this manager does not have reads 1, so callers can multiply it in without asking
    // first.
    EXPECT_EQ(StatCalcManager::GetManagerMainStat("Man_Dig", 5, STAT::M_SaleCapacity), BigNum(1));
}

TEST_F(StatManagerTest, CritIsAPercentageOnlyOnADismantleFactory) {
    Own("Man_Dig", 1);
    Own("Man_Dig2", 1);
    dig.Place(0, "Man_Dig");
    dig.Place(1, "Man_Dig2");
    // Base 0.05 plus both managers' group crit 0.02, as a percentage.
    EXPECT_NEAR(StatCalcManager::GetManagerCrit("Man_Dig", 1, "F_Dig"), (0.05 + 0.04) * 100, 1e-4);
    Research("R_Crit", 1);
    // Research is added before the scaling, so 9 percent becomes 12. The direct call picks it up
    // at once, with no set to mark dirty.
    EXPECT_NEAR(StatCalcManager::GetManagerCrit("Man_Dig", 1, "F_Dig"), (0.05 + 0.04 + 0.03) * 100, 1e-4);
    // Elsewhere the row's base chance as it stands.
    EXPECT_NEAR(StatCalcManager::GetManagerCrit("Man_Sale", 1, "F_Sale"), 0.2, 1e-6);
}

TEST_F(StatManagerTest, ABurningManagerHitsHarderAndItsCritDamageFollows) {
    Own("Man_Dig", 5);
    dig.Place(0, "Man_Dig");
    // Makes the factory's set take in the manager just placed, since the manager's attack below is
    // built on it.
    dig.stat()->SetDirty();
    testsupport::FakeManagerOwner man("Man_Dig", dig);
    man.stat(Stat::Create<StatManager>(man));
    Stat& s = *man.stat();
    // The factory's attack: 100 x 2 x 1.5^4 x the self skill 2 = 2025; the manager's own skill doubles it again.
    EXPECT_NEAR(static_cast<double>(s[STAT::M_Atk]), 4050, 1e-3);
    // Crit damage: attack x 2 x the group skill 1.5.
    EXPECT_NEAR(static_cast<double>(s[STAT::M_CritDmg]), 4050 * 2 * 1.5, 1e-2);
    EXPECT_NEAR(static_cast<double>(s[STAT::M_AtkSpd]), 2, 1e-6);
    // One placed manager gives one group bonus: (0.05 + 0.02) x 100 = 7.
    EXPECT_NEAR(static_cast<double>(s[STAT::M_Crit]), 7, 1e-4);
    EXPECT_EQ(s[STAT::M_UpgradePower], BigNum(1));

    man.burning = true;
    // The burning flag is plain data on the owner; the set takes it in only when it is worked out
    // again.
    s.SetDirty();
    EXPECT_NEAR(static_cast<double>(s[STAT::M_Atk]), 4050 * 1.5, 1e-2);
    // Burning reaches crit damage only through the attack: 4050 x 1.5 = 6075, then x 2 x 1.5 =
    // 18225. A second factor of 1.5 here would count it twice.
    EXPECT_NEAR(static_cast<double>(s[STAT::M_CritDmg]), 4050 * 1.5 * 2 * 1.5, 1e-2);
    // The value is a time between attacks, so burning halves it from 2 to 1.
    EXPECT_NEAR(static_cast<double>(s[STAT::M_AtkSpd]), 1, 1e-6);
}

TEST_F(StatManagerTest, AnEventManagerGetsNoResearch) {
    // All three are researched first, so each event manager's value below is read with a bonus at
    // hand that must not be used.
    Research("R_Crit", 1);
    Research("R_CritDmg", 1);
    Research("R_AtkSpd", 1);
    EXPECT_NEAR(StatCalcManager::GetManagerBaseCrit("Man_Event"), 0.1, 1e-6);
    EXPECT_NEAR(StatCalcManager::GetManagerBaseCrit("Man_Dig"), 0.05 + 0.03, 1e-6);
    EXPECT_NEAR(static_cast<double>(StatCalcManager::GetManagerAtkSpd("Man_Event", 1, "F_EDig")), 1, 1e-6);
    // The research halves the time from 2 to 1; the event manager's 1 above is its own unchanged
    // value.
    EXPECT_NEAR(static_cast<double>(StatCalcManager::GetManagerAtkSpd("Man_Dig", 1, "F_Dig")), 2 / 2.0, 1e-6);
    EXPECT_NEAR(static_cast<double>(StatCalcManager::GetManagerCritDmg("Man_Event", 1, "F_EDig", BigNum(10))), 20,
                1e-4);
}

TEST_F(StatManagerTest, AMissingRowIsLoggedAndItsFactorIsNeutral) {
    // Has to exist before the first lookup, or the errors it is checked for would go by unseen.
    platform::LogCapture log;
    Own("Man_Gone", 1);
    dig.Place(0, "Man_Gone");
    EXPECT_EQ(StatCalcManager::GetManagerMainStat("Man_Gone", 3, STAT::M_Atk), BigNum(1));
    // One manager without a row must not spoil the whole factory: the attack factor falls back to
    // 1 and the crit bonus, which is added, to 0.
    EXPECT_FLOAT_EQ(StatCalcManagerSkill::GetFacMSValue("F_Dig", STAT::MS_Atk), 1.0f);
    EXPECT_FLOAT_EQ(StatCalcManagerSkill::GetFacMSValue("F_Dig", STAT::MS_Crit), 0.0f);
    // A stat without a row: 1 in a product, 0 where it is added.
    EXPECT_FLOAT_EQ(StatCalcManagerSkill::CalcValues({}, STAT::MS_CubeProfit), 1.0f);
    EXPECT_FLOAT_EQ(StatCalcManagerSkill::CalcValues({}, STAT::MS_CubeProfit, true), 0.0f);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Man_Gone"));
}

}  // namespace
