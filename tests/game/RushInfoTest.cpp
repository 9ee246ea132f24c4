/*
 * Exercises the gold rush record: its manager slots, its highest level, the timer that hands out
 * rush cards, and saving and loading. Cards live in the asset record, while the timer's start time
 * lives in the rush record, so RefreshRushCard has to keep the two in step. Times are stored in
 * milliseconds, while the interval and the remaining cool time are in seconds.
 */
#include <gtest/gtest.h>

#include "support/FakeProgressNeighbours.h"
#include "userdata/Asset.h"
#include "userdata/ManagerInfo.h"
#include "userdata/RushInfo.h"

namespace {

using UserData::RushInfo;
constexpr RushType GR = RushType::GoldRush;

class RushInfoTest : public testsupport::ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        tables->defines["RUSH_CARD_INTERVAL"] = 600.0f;
        rules->rushCap = 5;
    }
    RushInfo& rush() { return *core().rushInfo(); }
    int Cards() { return core().asset()->Get(AssetKind::RushCard); }
    void Cards(int held) { core().asset()->Set(AssetKind::RushCard, held); }
};

TEST_F(RushInfoTest, ANewRecordHasOnlyTheStartSlotOpen) {
    EXPECT_TRUE(rush().HasSlot(GR, 2));
    EXPECT_FALSE(rush().HasSlot(GR, 0));
    EXPECT_TRUE(rush().HasEmptySlot(GR));
    EXPECT_EQ(rush().GetHightLv(GR), 1);
    nlohmann::ordered_json saved;
    rush().WriteJson(saved, UserData::JsonTarget::SaveFile);
    // In the saved form an open, empty slot is a key with null, and a closed slot has no key at
    // all.
    EXPECT_EQ(saved.dump(), R"({"goldRush":{"highLv":1,"slots":{"2":null},"startTs":0}})");
}

TEST_F(RushInfoTest, SlotsOpenOnceAndOnlyOpenSlotsTakeManagers) {
    rush().SetManager(GR, 2, "Managers_1");
    // Opening a slot that is already open must not empty it: the manager placed above stays.
    rush().AddSlot(GR, 2);
    EXPECT_EQ(rush().GetManager(GR, 2), "Managers_1");
    rush().SetManager(GR, 5, "Managers_2");
    EXPECT_FALSE(rush().HasSlot(GR, 5));
    EXPECT_FALSE(rush().IsPlacementManager(GR, "Managers_2"));
    EXPECT_EQ(rush().GetManager(GR, 5), std::nullopt);

    rush().AddSlot(GR, 0);
    // Two slots are open but one is filled; the count is of managers, not slots.
    EXPECT_EQ(rush().GetTotalManCount(GR), 1);
    rush().SetManager(GR, 0, "Managers_3");
    core().manInfo()->AddManager("Managers_1", 1)->lv = 4;
    core().manInfo()->AddManager("Managers_3", 1)->lv = 7;
    EXPECT_EQ(rush().GetTotalManCount(GR), 2);
    // The levels of both placed managers, 4 + 7.
    EXPECT_EQ(rush().GetTotalManLv(GR), 11);
    EXPECT_FALSE(rush().HasEmptySlot(GR));

    rush().RemoveManager(GR, 2);
    EXPECT_TRUE(rush().HasSlot(GR, 2));
    EXPECT_TRUE(rush().HasEmptySlot(GR));
    EXPECT_EQ(rush().GetTotalManCount(GR), 1);
}

TEST_F(RushInfoTest, OneCardPerWholeIntervalUntilTheCap) {
    Cards(2);
    rush().GetData(GR).startTs = Now() - 2'100'000;  // three and a half intervals of 600 s
    rush().RefreshRushCard(GR);
    // 2,100 s hold three whole intervals, so 2 + 3 = 5 cards. The odd 300 s carry over and leave
    // 300 s to wait.
    EXPECT_EQ(Cards(), 5);
    EXPECT_EQ(rush().GetLeftCoolTime(GR), 300);

    // At the cap the timer stays where it was, however long the player is away.
    Cards(4);
    rush().GetData(GR).startTs = Now() - 2'100'000;
    rush().RefreshRushCard(GR);
    EXPECT_EQ(Cards(), 5);
    // One card reaches the cap, so the start moves on by one interval: 2,100 s ago becomes 1,500 s
    // ago.
    EXPECT_EQ(rush().GetData(GR).startTs, Now() - 1'500'000);
    Pass(3600);
    rush().RefreshRushCard(GR);
    // 1,500 s plus the hour that passed; a refresh at the cap leaves the start alone.
    EXPECT_EQ(rush().GetData(GR).startTs, Now() - 5'100'000);
    // Spending at the cap restarts the count.
    rush().SetChargeTime(GR);
    Cards(4);
    rush().RefreshRushCard(GR);
    EXPECT_EQ(Cards(), 4);
    EXPECT_EQ(rush().GetLeftCoolTime(GR), 600);
}

TEST_F(RushInfoTest, ANeverStampedTimerFillsUpToTheCapAtOnce) {
    // The start time is still 0, so the time elapsed covers far more than five intervals, and the
    // cap limits the gain.
    rush().RefreshRushCard(GR);
    EXPECT_EQ(Cards(), 5);
}

TEST_F(RushInfoTest, AClockSetBackNeitherHoldsTheCardLongerNorShowsMoreThanTheInterval) {
    rush().SetChargeTime(GR);
    Pass(-86'400);
    EXPECT_EQ(rush().GetLeftCoolTime(GR), 600);
    // The start now lies a day ahead of the clock. This refresh has to bring it back to the
    // present, or the card would not come 600 s later.
    rush().RefreshRushCard(GR);
    Pass(600);
    rush().RefreshRushCard(GR);
    EXPECT_EQ(Cards(), 1);
}

TEST_F(RushInfoTest, TheRecordRoundTripsAndRefusesOtherRushTypes) {
    rush().AddSlot(GR, 3);
    rush().SetManager(GR, 3, "Managers_9");
    rush().SetHightLv(GR, 12);
    rush().SetChargeTime(GR);
    auto copy = UserData::UserDataCore::FromJsonToCore(User::ToJson());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->rushInfo()->GetManager(GR, 3), "Managers_9");
    EXPECT_TRUE(copy->rushInfo()->HasSlot(GR, 2));
    EXPECT_EQ(copy->rushInfo()->GetHightLv(GR), 12);
    EXPECT_EQ(copy->ToJson(), User::ToJson());
    // A rush type without a record throws; it does not create one.
    EXPECT_THROW(rush().GetData(static_cast<RushType>(1)), std::out_of_range);
}

}  // namespace
