/*
 * Checks the stats of a factory, through a StatFactory set and through direct calls to
 * StatCalcFactory. A test first fills the player's record with managers, research, pets or a
 * booster, then builds the set with Make and reads it by STAT id. The set keeps its values, so a
 * later change to the record shows only after SetDirty. Which factors join the product depends on
 * the world type and the kind of factory.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/world/StatFixture.h"
#include "tables/Factory.h"
#include "tables/TableFactoryData.h"
#include "userdata/PetInfo.h"
#include "userdata/RewardEtc.h"
#include "userdata/UserInfo.h"
#include "userdata/World.h"
#include "world/FactoryStatContainer.h"
#include "rules/StatCalcFactory.h"
#include "world/StatFactory.h"

namespace {

using Tessary::BigNum;

::testing::AssertionResult Near(const BigNum& value, double expected) {
    const double v = static_cast<double>(value);
    // The tolerance is relative above 1 and absolute below it: an expected 800 may be off by
    // 0.008, an expected 0 by 1e-5.
    if (std::abs(v - expected) <= 1e-5 * std::max(1.0, std::abs(expected))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << v << " is not " << expected;
}

class StatFactoryTest : public testsupport::StatTest {
protected:
    // Set the level, managers and records before calling this, or mark the set dirty afterwards.
    // The owner holds the set, so the reference lasts only while the owner lives and is given no
    // other set.
    Stat& Make(testsupport::FakeFactoryOwner& f) {
        f.stat(Stat::Create<StatFactory>(f));
        return *f.stat();
    }
    void BoosterOn(WorldType w) { data->world()->ChargeAdBooster(w, 600, 3600); }
};

TEST_F(StatFactoryTest, ABareDismantleFactoryHasItsBasePowerAndTheNeutralModifiers) {
    testsupport::FakeFactoryOwner dig("F_Dig", WorldType::Main);
    dig.level = 3;
    dig.evolution = 1;
    Stat& s = Make(dig);
    // 100 x 2^2 x the first evolution's rate 2.
    EXPECT_TRUE(Near(s[STAT::F_DismantleATK], 800));
    EXPECT_TRUE(Near(s[STAT::F_UpgradePower], 800));
    // Touch attack builds on the dismantle attack: a flat 10 plus half of 800 gives 410.
    EXPECT_TRUE(Near(s[STAT::F_TouchATK], 10 + 800 * 0.5));
    // The produce factory's row at the dismantle factory's level: 8 / 2^2 = 2, floored at 3.
    EXPECT_TRUE(Near(s[STAT::F_ProduceDelay], 3));
    // A default time of 0 is 0 whatever the minimum.
    EXPECT_TRUE(Near(s[STAT::F_SaleDelay], 0));
    // The rate is a sum and rests at 0, while the profit is a factor and rests at 1.
    EXPECT_TRUE(Near(s[STAT::F_BigDealRate], 0));
    EXPECT_TRUE(Near(s[STAT::F_BigDealProfit], 1));
    for (const STAT id : {STAT::FM_DismantleATK, STAT::FM_UpgradePower, STAT::FM_SaleDelay, STAT::FM_LvUpCost}) {
        EXPECT_TRUE(Near(s[id], 1)) << Tessary::EnumToString(id);
    }
    // Not every modifier rests at 1: FM_ProduceDelay reads 0 here while FM_SaleDelay reads 1, so
    // multiplying by one of these would wipe out a product.
    for (const STAT id : {STAT::FM_ProduceDelay, STAT::F_LvUpCost, STAT::P_Atk, STAT::P_UpgradePower,
                          STAT::P_SaleCapacity, STAT::FM_DubbleDrop}) {
        EXPECT_TRUE(Near(s[id], 0)) << Tessary::EnumToString(id);
    }
    // Pins the size of the whole set, so a stat added to it or dropped from it has to be counted
    // here too.
    EXPECT_EQ(s.stats().Count(), 28);
}

TEST_F(StatFactoryTest, MainWorldFactorsMultiplyTheDismantleAttack) {
    testsupport::FakeFactoryOwner dig("F_Dig", WorldType::Main);
    dig.level = 3;
    dig.evolution = 1;
    Own("Man_Dig", 5);
    Own("Man_Dig2", 1);
    dig.Place(0, "Man_Dig");
    dig.Place(1, "Man_Dig2");
    Research("R_Atk", 1);
    data->userInfo()->profitLv = 2;
    data->rewardEtc()->AddVal("Reward_ETC_FactoryEffectX2", 1);
    data->petInfo()->AddPet("Pet_D");
    data->petInfo()->AddLv("Pet_D", 1);
    data->petInfo()->AddPet("Pet_D2");
    Stat& s = Make(dig);

    // Main stats 2 x 1.5^4 and 3, times the self skill at its second level (1 + 1.0); the late skill is locked.
    const double fm = 2 * std::pow(1.5, 4) * 3 * 2;
    // The exponent is the level less one, so level 5 gives 1.5^4 = 5.0625 and the modifier is 2 x
    // 5.0625 x 3 x 2 = 60.75. With the world factors the attack comes to 1,049,760.
    EXPECT_TRUE(Near(s[STAT::FM_DismantleATK], fm));
    // Profit 1.5, research 1.2, package 2, pets 3 x 2; no booster.
    EXPECT_TRUE(Near(s[STAT::F_DismantleATK], 800 * 1.5 * fm * 1.2 * 2 * 6));

    BoosterOn(WorldType::Main);
    EXPECT_TRUE(Near(s[STAT::F_DismantleATK], 800 * 1.5 * fm * 1.2 * 2 * 6)) << "stays until marked dirty";
    // The next read works the set out again and the booster joins as a factor of 2, giving
    // 2,099,520.
    s.SetDirty();
    EXPECT_TRUE(Near(s[STAT::F_DismantleATK], 800 * 1.5 * fm * 1.2 * 2 * 6 * 2));
}

TEST_F(StatFactoryTest, EventWorldsTakeOnlyManagersAndTheBooster) {
    testsupport::FakeFactoryOwner dig("F_EDig", WorldType::GoldMine);
    Own("Man_Event", 1);
    dig.Place(0, "Man_Event");
    // Research, a package and a pet are all given to the player, so that the plain 100 x 2 x 1.5 =
    // 300 shows them being passed over in an event world.
    Research("R_Atk", 1);
    Research("R_Deal", 1);
    data->userInfo()->profitLv = 2;
    data->rewardEtc()->AddVal("Reward_ETC_FactoryEffectX3", 1);
    data->petInfo()->AddPet("Pet_D");
    Stat& s = Make(dig);
    EXPECT_TRUE(Near(s[STAT::F_DismantleATK], 100 * 2 * 1.5));
    EXPECT_TRUE(Near(s[STAT::F_BigDealRate], 0));
    BoosterOn(WorldType::GoldMine);
    s.SetDirty();
    EXPECT_TRUE(Near(s[STAT::F_DismantleATK], 100 * 2 * 1.5 * 2)) << "the tuned booster rate, no research";
}

TEST_F(StatFactoryTest, ALaserFloorTakesLaserManufactureAndSelfSkillsButNotHammer) {
    Own("Man_Make", 3);
    Own("Man_Make2", 1);
    testsupport::FakeFactoryOwner laser("F_Laser", WorldType::Main);
    laser.Place(0, "Man_Make");
    laser.Place(1, "Man_Make2");
    Stat& s = Make(laser);
    // Mains 2 x 2^2 and 3; skills Laser 0.5 and Self 1.0 as (1 + a)(1 + b).
    EXPECT_TRUE(Near(s[STAT::FM_UpgradePower], 8 * 3 * 1.5 * 2));
    // 72 is the modifier just checked, 8 x 3 x 1.5 x 2, so the power is 3600.
    EXPECT_TRUE(Near(s[STAT::F_UpgradePower], 50 * 72));
    // The manufacture skill shortens the upgrade: 4 s x (1 - 0.2).
    EXPECT_TRUE(Near(s[STAT::F_UpgradeDelay], 3.2));

    testsupport::FakeFactoryOwner hammer("F_Hammer", WorldType::Main);
    // The record must free both managers before they are placed on the other floor. The fake laser
    // floor still lists them in its own managers, which does no harm as its stats are not read
    // again.
    data->facInfo()->RemoveManager("F_Laser", 0);
    data->facInfo()->RemoveManager("F_Laser", 1);
    hammer.Place(0, "Man_Make");
    hammer.Place(1, "Man_Make2");
    // The hammer skill gives 1.25 where the laser skill gave 1.5, so the modifier is 60 instead of
    // 72.
    EXPECT_TRUE(Near(Make(hammer)[STAT::FM_UpgradePower], 8 * 3 * 1.25 * 2));
}

TEST_F(StatFactoryTest, SaleStatsAddTheBigDealRateAndMultiplyItsProfit) {
    Own("Man_Sale", 1);
    testsupport::FakeFactoryOwner sale("F_Sale", WorldType::Main);
    sale.Place(0, "Man_Sale");
    Research("R_Cap", 1);
    Research("R_Deal", 1);
    Research("R_Profit", 1);
    data->petInfo()->AddPet("Pet_S");
    Stat& s = Make(sale);
    EXPECT_TRUE(Near(s[STAT::F_SaleCapacity], 1000 * 4 * 1.5 * 3));
    EXPECT_TRUE(Near(s[STAT::F_SaleDelay], 10 * 0.8));
    // The sources of the rate are added, giving 0.15, while those of the profit are multiplied,
    // giving 2.25.
    EXPECT_TRUE(Near(s[STAT::F_BigDealRate], 0.1 + 0.05));
    EXPECT_TRUE(Near(s[STAT::F_BigDealProfit], 1.5 * 1.5));
}

TEST_F(StatFactoryTest, APachinkoFactoryGetsNoWorldFactorsAndCarriesTheDropChances) {
    Own("Man_Ball", 1);
    testsupport::FakeFactoryOwner balls("F_Balls", WorldType::GoldMine);
    balls.Place(0, "Man_Ball");
    // The booster is on so that the profit of 20 x 6 = 120 shows it being left out; with it the
    // result would be 240.
    BoosterOn(WorldType::GoldMine);
    Stat& s = Make(balls);
    EXPECT_TRUE(Near(s[STAT::FM_PachinkoAssetProfit], 3 * 2));
    EXPECT_TRUE(Near(s[STAT::F_PachinkoAssetProfit], 20 * 6));
    EXPECT_TRUE(Near(s[STAT::F_PachinkoAssetDelay], 5));
    EXPECT_TRUE(Near(s[STAT::FM_DubbleDrop], 0.25));
    EXPECT_TRUE(Near(s[STAT::FM_GreatDrop], 0));
}

TEST_F(StatFactoryTest, TheDelayFloorsAtItsMinimumAndAZeroDefaultStaysZero) {
    const auto& make = *Tables::Factory::Get("F_Make");
    // The delay halves with each level, 8 / 2^(level - 1), down to the minimum of 3. Level 3 would
    // give 2 and is already floored, so level 50 reads the same.
    EXPECT_FLOAT_EQ(StatCalcFactory::CalcDelay(make, 1), 8.0f);
    EXPECT_FLOAT_EQ(StatCalcFactory::CalcDelay(make, 2), 4.0f);
    EXPECT_FLOAT_EQ(StatCalcFactory::CalcDelay(make, 50), 3.0f);
    EXPECT_FLOAT_EQ(StatCalcFactory::CalcDelay(*Tables::Factory::Get("F_Dig"), 1), 0.0f);
}

TEST_F(StatFactoryTest, ThePreviewHasTheBoosterButNoResearchPackageOrPets) {
    Own("Man_Dig", 1);
    // Research and the package are owned so that their absence shows: the preview gives 1200, and
    // with both it would be 1200 x 1.2 x 2 = 2880.
    Research("R_Atk", 1);
    data->rewardEtc()->AddVal("Reward_ETC_FactoryEffectX2", 1);
    BoosterOn(WorldType::Main);
    const std::vector<std::string> managers{"Man_Dig"};
    // 100 x 2^1, man 2, profit level 2 gives 1.5, booster 2 x research booster effect 1.
    EXPECT_TRUE(Near(StatCalcFactory::GetMainStat("F_Dig", 2, 0, managers, 2), 200 * 2 * 1.5 * 2));
    EXPECT_TRUE(Near(StatCalcFactory::GetMainStat("F_Balls", 1, 0, {}, 1), 20));
}

TEST_F(StatFactoryTest, TheSnapshotCopiesTheModifiersAndTheAutomation) {
    Own("Man_Cost", 1);
    testsupport::FakeFactoryOwner sale("F_Sale", WorldType::Main);
    sale.Place(0, "Man_Cost");
    sale.isAuto = true;
    (void)Make(sale);
    FactoryStatContainer snapshot;
    // The owner needs its stat set by now, since the snapshot takes the modifiers from it.
    snapshot.Contain(sale);
    EXPECT_EQ(snapshot.GetStats().Count(), 10);
    EXPECT_TRUE(Near(snapshot[STAT::FM_LvUpCost], 0.5));
    // The snapshot keeps the owner's automation flag as a number, 1 for on.
    EXPECT_TRUE(Near(snapshot[STAT::F_Auto], 1));
}

TEST_F(StatFactoryTest, AFactoryWithoutAPlayerRecordGathersNoManagers) {
    // With the records gone, a placed manager could not be looked up; the modifier has to fall
    // back to 1 and leave the base power of 100.
    data->facInfo()->facs.Clear();
    testsupport::FakeFactoryOwner dig("F_Dig", WorldType::Main);
    Stat& s = Make(dig);
    EXPECT_TRUE(Near(s[STAT::FM_DismantleATK], 1));
    EXPECT_TRUE(Near(s[STAT::F_DismantleATK], 100));
}

}  // namespace
