/*
 * Checks the income-per-second estimate and the cache that hands it out. The fixture generates the
 * factories of the event world and replaces the readings of junk and managers with a fake, so each
 * expectation is worked out from the factories' own models and the define table. Scrap supply
 * scales the packer, activated floors add to its value, and the trucks cap the result, which is
 * then kept until it is marked dirty. The last two tests run on a fresh engine without a world,
 * where the cache may hold no estimates.
 */
#include "world/ProfitPerSec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "flow/CachedDataManager.h"
#include "support/FactoryWorld.h"
#include "support/FreshEngineTest.h"
#include "tables/Define.h"
#include "userdata/Factory.h"
#include "world/FactoryController.h"
#include "world/IProfitUnits.h"
#include "world/PickAxeProfitPerSec.h"
#include "world/UnitManager.h"
#include "world/WorldLayer.h"

using Tessary::BigNum;

namespace {

// Each reading is empty until a test fills it in, which stands for no junk and no manager. The
// fixture keeps its pointer after installing the fake, so a reading changed in mid-test reaches
// the next calculation.
struct FakeUnits : IProfitUnits {
    std::optional<int> collect;
    std::optional<BigNum> maxHp;
    std::optional<Attack> attack;
    std::optional<int> GetScrapCollectCount() const override { return collect; }
    std::optional<BigNum> GetJunkMaxHp() const override { return maxHp; }
    std::optional<Attack> GetManagerAttack(const std::string&) const override { return attack; }
};

class ProfitPerSecTest : public testsupport::FactoryWorldTest {
protected:
    void SetUp() override {
        FactoryWorldTest::SetUp();
        WorldNeighbours::profitUnits(units);
        controller = std::make_unique<FactoryController>(holder);
        controller->GenerateFactories(EVENT_WORLD);
    }
    // Dereferences the look-up without a check, so the key has to name a factory that
    // GenerateFactories made for the event world.
    static const FactoryModel& Of(const std::string& key) { return *UnitManager::In()->GetFactory(key)->factoryModel(); }
    static float Define(const char* key) { return Tables::Define::GetNumber(key); }

    std::shared_ptr<FakeUnits> units = std::make_shared<FakeUnits>();
    std::unique_ptr<FactoryController> controller;
    ProfitPerSec profit;
};

}  // namespace

TEST_F(ProfitPerSecTest, WithoutManagersTheJunkTakesItsHpInSecondsAndPoorScrapScalesThePackerDown) {
    units->collect = 4;
    units->maxHp = BigNum(10);
    // With no manager the damage per second is 1 rather than 0, which keeps the destruction time
    // finite: 10 HP / 1 = 10 s.
    EXPECT_EQ(profit.GetTotalDismantleManDPS(), BigNum(1));
    EXPECT_FLOAT_EQ(profit.JunkDestructionTime(), 10.0f);
    const FactoryModel& produce = Of("Fac_P");
    const float need = 5.0f / produce.GetSubStat();  // the sheet's produceScrapCount per produce cycle
    // Four scraps every 10 s is 0.4 a second. If a produce cycle took 5 s the need would be 1 a
    // second and the ratio 0.4; the define is the lowest ratio allowed.
    const float supply = 4.0f / 10.0f / need;
    EXPECT_FLOAT_EQ(profit.GetPerProduceEfficiency(), std::max(Define("OFFLINEREWARD_SCRAP_MIN"), supply));
    // A supply above the need counts as 1.
    units->maxHp = BigNum(0.01);
    EXPECT_FLOAT_EQ(profit.GetScrapProduceEfficiency(), 1.0f);
}

TEST_F(ProfitPerSecTest, TheEstimateIsThePackerInflowCappedByTheTrucks) {
    units->collect = 1000;
    units->maxHp = BigNum(1);  // plenty of scrap: efficiency 1
    // Only Fac_M1 is activated; without a manager it counts with OFFLINEREWARD_NOAUTO_MIN of its speed.
    const auto record = Facs().Get("Fac_M1");
    // The slot count is a divisor in the next statement, so a record without slots has to stop the
    // test here.
    ASSERT_GT(record->staffSlotCount, 0);
    // More slots shorten the average cycle and the unmanaged rate lengthens it: a 10 s cycle with
    // 2 slots and a rate of 0.5 gives 10 / 2 / 0.5 = 10 s.
    const float avg = Of("Fac_M1").GetSubStat() / static_cast<float>(record->staffSlotCount) /
                      Define("OFFLINEREWARD_NOAUTO_MIN");
    // The share of a packer cycle's product that the floor can supply. A packer cycle of 4 s
    // against a floor average of 10 s gives 0.4; a floor faster than the packer still counts once.
    const float e = std::min(Of("Fac_P").GetSubStat() / avg, 1.0f);
    EXPECT_FLOAT_EQ(profit.GetManufactureEfficiency("Fac_M1"), e);
    const BigNum total = Of("Fac_P").GetMainStat() + Of("Fac_M1").GetMainStat() * BigNum(e);
    EXPECT_EQ(profit.GetAvgTotalProductValue(), total);
    // Both sides are values per cycle, so each is divided by its own cycle time before the two are
    // compared.
    const BigNum packer = total / BigNum(Of("Fac_P").GetSubStat());
    const BigNum delivery = Of("Fac_S").GetMainStat() / BigNum(Of("Fac_S").GetSubStat());
    EXPECT_EQ(profit.value(), packer < delivery ? packer : delivery);

    // Cached until marked dirty.
    const BigNum first = profit.value();
    // Changes an input behind the estimate's back: the old figure has to stand until SetDirty.
    Facs().Get("Fac_M1")->isActivate = false;
    EXPECT_EQ(profit.value(), first);
    profit.SetDirty();
    // With the floor switched off, just the packer's own value per cycle is left.
    const BigNum line = Of("Fac_P").GetMainStat() / BigNum(Of("Fac_P").GetSubStat());
    EXPECT_EQ(profit.value(), line < delivery ? line : delivery);
}

TEST_F(ProfitPerSecTest, ZeroDivisorsContributeNothingAndStayFinite) {
    // A floor without staff slots adds nothing.
    Facs().Get("Fac_M1")->staffSlotCount = 0;
    EXPECT_EQ(profit.GetAvgManufactureValue("Fac_M1"), BigNum(0));
    EXPECT_TRUE(std::isfinite(profit.GetAvgManuFactureTime("Fac_M1")));
    // No junk: no supply, so the floor value of the scrap ratio.
    EXPECT_FLOAT_EQ(profit.GetPerProduceEfficiency(), Define("OFFLINEREWARD_SCRAP_MIN"));
    // A manager attacking every 0 s adds 0 damage per second.
    units->attack = IProfitUnits::Attack{BigNum(10), BigNum(50), BigNum(0)};
    // The period is a divisor, so a period of 0 needs its own answer.
    EXPECT_EQ(profit.GetDismantleManDPS("any"), BigNum(0));
    // A crit of 50 % with the table's critical multiplier, one attack every 2 s.
    units->attack = IProfitUnits::Attack{BigNum(10), BigNum(50), BigNum(2)};
    const float rate = Define("CRITICAL_DMGRATE");
    // Half of the hits are multiplied and half are plain. With a multiplier of 2 this would be (10
    // + 5) / 2 = 7.5.
    EXPECT_EQ(profit.GetDismantleManDPS("any"), (BigNum(10) * BigNum(0.5f) * BigNum(rate) + BigNum(10) * BigNum(0.5f)) / BigNum(2));
}

TEST_F(ProfitPerSecTest, TheCacheOwnsBothEstimatesAndAWorldWithoutPachinkoHasNoPickAxeRate) {
    CachedDataManager* cache = CachedDataManager::In();
    EXPECT_EQ(cache->GetProfitPerSec(), cache->profitPerSec->value());
    cache->SetDirty();
    EXPECT_TRUE(cache->profitPerSec->IsDirty());
    // This column has a pachinko factory: its profit over its delay.
    const FactoryModel& pachinko = Of("Fac_K");
    EXPECT_EQ(cache->GetPickAxeProfitPerSec(), pachinko.GetMainStat() / BigNum(pachinko.GetSubStat()));
    UnitManager::In()->OnExit();
    // The pachinko rate was read while the factories still existed, so the estimates are dirtied
    // again before they are read without them.
    cache->SetDirty();
    EXPECT_EQ(cache->GetPickAxeProfitPerSec(), BigNum(0));
    EXPECT_EQ(cache->GetProfitPerSec(), BigNum(0));  // no sale floor: nothing delivered
}

namespace {

// No world installed its estimates: the cache holds none.
class CachedDataManagerBareTest : public testsupport::FreshEngineTest {};

}  // namespace

TEST_F(CachedDataManagerBareTest, WithoutTheWorldsEstimatesDirtyingSkipsThemAndBothReadZero) {
    CachedDataManager* cache = CachedDataManager::In();
    ASSERT_EQ(cache->profitPerSec, nullptr);
    ASSERT_EQ(cache->pickAxeProfitPerSec, nullptr);
    // Dirtying has to step over both null estimates.
    cache->SetDirty();
    EXPECT_EQ(cache->GetProfitPerSec(), BigNum(0));
    EXPECT_EQ(cache->GetPickAxeProfitPerSec(), BigNum(0));
}

TEST_F(CachedDataManagerBareTest, AManagerMadeAfterTheWorldInstalledItsEstimatesHoldsTheWorldsOwn) {
    // Has to come before the first In() of this test, because the manager picks up the installed
    // estimates when it is made.
    WorldLayer::RegisterIncomeEstimates();
    CachedDataManager* cache = CachedDataManager::In();
    EXPECT_NE(dynamic_cast<ProfitPerSec*>(cache->profitPerSec.get()), nullptr);
    EXPECT_NE(dynamic_cast<PickAxeProfitPerSec*>(cache->pickAxeProfitPerSec.get()), nullptr);
}
