/*
 * The tests drive the gold rush rules for cards, junk hit points and manager seats through static
 * calls, then read the effect back from the player's record, the table values, the captured log or
 * the journal of sent events. Time moves through Pass(), so each card test first sets a card count
 * and a period start, then lets seconds go by and calls the refill or a spend. Prices and limits
 * are read from the same define table the rules use, so most expectations follow the tuning
 * instead of fixed numbers. The seat price state belongs to the rules class, not to a test, and is
 * therefore reset around every test.
 */
#include "rules/Logic_Rush.h"

#include <gtest/gtest.h>

#include "Tessary/Event/EventParam.h"
#include "platform/engine/LogCapture.h"
#include "support/ProgressionTest.h"
#include "support/TableFixtures.h"
#include "tables/Define.h"
#include "tables/generated/TableGoldRush.h"
#include "userdata/Asset.h"
#include "userdata/ManagerInfo.h"
#include "userdata/MidnightRec.h"
#include "userdata/PlayInfo.h"
#include "userdata/RewardEtc.h"
#include "userdata/RushInfo.h"
#include "rules/StatResearch.h"

using Tessary::BigNum;
using GoldRushRules = Logic_Rush::GoldRush;

namespace {

class Logic_RushTest : public testsupport::ProgressionTest {
protected:
    // The base set-up has to come first, because rules, tables and the player's core are used
    // right after it. Resetting the slot costs here as well as in TearDown keeps prices worked out
    // under one test's tables from reaching the next.
    void SetUp() override {
        ProgressionTest::SetUp();
        // The refill reads the record's neighbours; they answer with the shipped tuning values.
        rules->rushCap = Tables::Define::GetWhole("RUSH_CARD_MAX");
        tables->defines["RUSH_CARD_INTERVAL"] = static_cast<float>(Tables::Define::GetWhole("RUSH_CARD_INTERVAL"));
        GoldRushRules::ResetSlotCosts();
        StatResearch::In()->SetDirty();
    }
    void TearDown() override {
        GoldRushRules::ResetSlotCosts();
        ProgressionTest::TearDown();
    }
    int Cards() { return core().asset()->Get(AssetKind::RushCard); }
    void SetCards(int n) { core().asset()->Set(AssetKind::RushCard, n); }
    // The start of the running refill period, in the same unit as Now(), so the two can be
    // compared directly.
    int64_t StartTs() { return core().rushInfo()->GetData(RushType::GoldRush).startTs; }
    void Refill() { core().rushInfo()->RefreshRushCard(RushType::GoldRush); }

    // These members are initialised when the fixture is constructed, before SetUp runs, so they
    // depend on Tables::Define alone and not on anything SetUp prepares.
    const int max = Tables::Define::GetWhole("RUSH_CARD_MAX");
    const int interval = Tables::Define::GetWhole("RUSH_CARD_INTERVAL");
};

TEST_F(Logic_RushTest, CardsRefillOnePerIntervalUpToTheMaximum) {
    SetCards(0);
    // Starting the period at this moment makes the waits of interval - 1 and 1 add up to exactly
    // one period, which checks both sides of the boundary.
    core().rushInfo()->SetChargeTime(RushType::GoldRush);
    Pass(interval - 1);
    Refill();
    EXPECT_EQ(Cards(), 0);
    Pass(1);
    Refill();
    EXPECT_EQ(Cards(), 1);
    // A hundred periods pass in one step, yet the count stops at max. The cast makes the product
    // floating point, so a long interval cannot overflow an int.
    Pass(static_cast<double>(interval) * 100);  // a long absence
    Refill();
    EXPECT_EQ(Cards(), max);
    EXPECT_LT(StartTs(), Now());
    EXPECT_TRUE(GoldRushRules::HasEnoughRushCard());
}

TEST_F(Logic_RushTest, SpendingFromFullRestartsThePeriodBelowFullKeepsIt) {
    SetCards(max);
    core().rushInfo()->SetChargeTime(RushType::GoldRush);
    EXPECT_EQ(core().playInfo()->midnightRec.Get(MidnightRec::GOLD_RUSH_DAILY_TRY_COUNT), 0);  // today's count
    // Moves the clock away from the charge time set above. Otherwise StartTs() would equal Now()
    // even if the spend had not restarted the period.
    Pass(1000);
    GoldRushRules::SubGoldRushCard();
    EXPECT_EQ(Cards(), max - 1);
    EXPECT_EQ(StartTs(), Now());
    EXPECT_EQ(journal.back(), "ui:RefreshAsset");
    EXPECT_EQ(core().playInfo()->midnightRec.Get(MidnightRec::GOLD_RUSH_DAILY_TRY_COUNT), 1);
    // One card missing: the time to full is the running period's remainder.
    Pass(10);
    EXPECT_DOUBLE_EQ(GoldRushRules::GetLeftSecForMax(), interval - 10);

    const int64_t start = StartTs();
    Pass(20);
    GoldRushRules::SubGoldRushCard();
    EXPECT_EQ(StartTs(), start);
    // The second card went 30 seconds into the period, so the wait is the rest of this period plus
    // one whole period for the other card. With an interval of 600 that is 570 + 600 = 1170.
    EXPECT_DOUBLE_EQ(GoldRushRules::GetLeftSecForMax(), (interval - 30) + interval);
    // Exactly the running period's remainder: one of the two missing cards returns, giving max -
    // 1.
    Pass(interval - 30);
    Refill();
    EXPECT_EQ(Cards(), max - 1);

    // Bought cards above the maximum: every spend that starts at or above it restarts the period.
    SetCards(max + 2);
    // The wait separates Now() from the last start. The spend goes from max + 2 to max + 1, so it
    // is the count before the spend that decides the restart.
    Pass(50);
    GoldRushRules::SubGoldRushCard();
    EXPECT_EQ(StartTs(), Now());
}

TEST_F(Logic_RushTest, SpendingWithoutACardLogsAndSpendsNothing) {
    SetCards(0);
    platform::LogCapture log;
    GoldRushRules::SubGoldRushCard();
    EXPECT_EQ(Cards(), 0);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "without a rush card"));
    // A refused spend does not use up one of the day's tries either.
    EXPECT_EQ(core().playInfo()->midnightRec.Get(MidnightRec::GOLD_RUSH_DAILY_TRY_COUNT), 0);
}

// The argument counts from 0, so 0 reads GoldRush_1 and 1 reads GoldRush_2. Past the last row, its
// value is multiplied by the increase once per step: index 4 lies three steps beyond index 1,
// hence 400 * inc * inc * inc.
TEST_F(Logic_RushTest, JunkHitPointsFollowTheTableThenGrowByTheIncrease) {
    testsupport::TableFixtures fixtures;
    fixtures.Add<Tessary::Table::TableGoldRush>(
        "GoldRush", "DB_FIELD_NAMES,junkHP\nDB_FIELD_TYPES,string\nGoldRush_1,100\nGoldRush_2,400\n");
    const BigNum inc(Tables::Define::GetNumber("RUSH_GOLD_JUNKHPINC"));
    EXPECT_EQ(GoldRushRules::GetJunkHP(0), BigNum(100));
    EXPECT_EQ(GoldRushRules::GetJunkHP(1), BigNum(400));  // the last row
    EXPECT_EQ(GoldRushRules::GetJunkHP(2), BigNum(400) * inc);
    EXPECT_EQ(GoldRushRules::GetJunkHP(4), BigNum(400) * inc * inc * inc);
}

// The floor of 1 also holds for a value taken straight from a row, with no growth involved.
TEST_F(Logic_RushTest, JunkHitPointsNeverFallBelowOne) {
    testsupport::TableFixtures fixtures;
    fixtures.Add<Tessary::Table::TableGoldRush>("GoldRush",
                                                "DB_FIELD_NAMES,junkHP\nDB_FIELD_TYPES,string\nGoldRush_1,0\n");
    EXPECT_EQ(GoldRushRules::GetJunkHP(0), BigNum(1));
}

// Seats 0 to 2 have no gem price, and seats 3 to 7 take the define numbered two lower, so seat 7
// reads RUSH_MANAGERSLOT_5. An index outside 0 to 7 throws instead of answering with a price.
TEST_F(Logic_RushTest, SeatPricesAndTheNextSeatWithAndWithoutThePackage) {
    EXPECT_EQ(GoldRushRules::GetSlotGemCost(0), 0);
    EXPECT_EQ(GoldRushRules::GetSlotGemCost(2), 0);
    EXPECT_EQ(GoldRushRules::GetSlotGemCost(3), Tables::Define::GetWhole("RUSH_MANAGERSLOT_1"));
    EXPECT_EQ(GoldRushRules::GetSlotGemCost(7), Tables::Define::GetWhole("RUSH_MANAGERSLOT_5"));
    EXPECT_THROW((void)GoldRushRules::GetSlotGemCost(8), std::out_of_range);
    EXPECT_THROW((void)GoldRushRules::GetSlotGemCost(-1), std::out_of_range);

    EXPECT_EQ(GoldRushRules::GetCurPurchaseSlotIdx(), 3);
    User::AddEtc("Reward_ETC_RushManagerSlot", BigNum(1), Contents::Shop);
    GoldRushRules::AddPackageSlot();
    EXPECT_TRUE(core().rushInfo()->HasSlot(RushType::GoldRush, 0));
    EXPECT_TRUE(core().rushInfo()->HasSlot(RushType::GoldRush, 1));
    // Still 3: opening the package's seats 0 and 1 does not shift the order in which seats are
    // sold.
    EXPECT_EQ(GoldRushRules::GetCurPurchaseSlotIdx(), 3);
    EXPECT_EQ(Lines("game:OnRefreshRushManagerSlot").size(), 0u);  // the package tells the screens only
    EXPECT_EQ(Lines("ui:OnRefreshRushManagerSlot").size(), 1u);
}

TEST_F(Logic_RushTest, BuyingASeatChargesItsPriceOnceAndOpensIt) {
    const int price = GoldRushRules::GetSlotGemCost(3);
    // One gem short is refused with a toast and leaves the balance alone; further down, a balance
    // equal to the price is enough and ends at 0.
    core().asset()->Set(AssetKind::Gem, price - 1);
    GoldRushRules::OnPurchaseSlot(3);
    EXPECT_FALSE(core().rushInfo()->HasSlot(RushType::GoldRush, 3));
    EXPECT_EQ(core().asset()->Get(AssetKind::Gem), price - 1);
    EXPECT_EQ(Lines("ui:OnToast").size(), 1u);

    core().asset()->Set(AssetKind::Gem, price);
    // Drops the toast and whatever else the refused attempt wrote, so the counts below belong to
    // the successful purchase.
    journal.clear();
    GoldRushRules::OnPurchaseSlot(3);
    EXPECT_TRUE(core().rushInfo()->HasSlot(RushType::GoldRush, 3));
    EXPECT_EQ(core().asset()->Get(AssetKind::Gem), 0);
    EXPECT_EQ(Lines("game:OnRefreshRushManagerSlot").size(), 1u);
    EXPECT_EQ(Lines("ui:OnRefreshRushManagerSlot").size(), 1u);
    EXPECT_EQ(GoldRushRules::GetCurPurchaseSlotIdx(), 4);

    // A second confirmation of the same seat and a seat outside the building are not sold.
    core().asset()->Set(AssetKind::Gem, 10000);
    platform::LogCapture log;
    GoldRushRules::OnPurchaseSlot(3);
    GoldRushRules::OnPurchaseSlot(8);
    EXPECT_EQ(core().asset()->Get(AssetKind::Gem), 10000);
    EXPECT_FALSE(core().rushInfo()->HasSlot(RushType::GoldRush, 8));
}

TEST_F(Logic_RushTest, AutomaticPlacementEmptiesTheSeatsThenOffersTheBestInOrder) {
    auto rushInfo = core().rushInfo();
    rushInfo->SetManager(RushType::GoldRush, 2, "Man_Old");
    // With nobody to place, the call shows one toast and sends no placement event.
    GoldRushRules::_EquipAllManagers();  // no placeable manager yet
    EXPECT_EQ(Lines("game:PlacementRushManager").size(), 0u);
    EXPECT_EQ(Lines("ui:OnToast").size(), 1u);

    journal.clear();
    GoldRushRules::_RemoveRushManagers();
    // Comparing the whole journal checks that nothing else was sent, and that the game side hears
    // of the removal before the screens do.
    EXPECT_EQ(journal, (testsupport::Journal{"game:RemoveRushManager", "ui:RemoveRushManager"}));
    // The event carries the seat index first and the manager's key second; Cast has to name the
    // types in that order.
    const auto removed = Tessary::EventParam<>::Cast<int, std::string>(uiBus->lastParams);
    EXPECT_EQ(removed.item1, 2);
    EXPECT_EQ(removed.item2, "Man_Old");
    // Only the occupant goes. The seat itself stays open for the next manager.
    EXPECT_TRUE(rushInfo->HasSlot(RushType::GoldRush, 2));
    EXPECT_FALSE(rushInfo->IsPlacementManager(RushType::GoldRush, "Man_Old"));
}

}  // namespace
