/*
 * Pins down the record of a player's factories: their levels, slots, placed managers, stacked
 * rewards and saved JSON. The fixture fills one record by calling Init, SetStartData and then
 * OnNewWorld, which creates the factories of a world. The tests then change that record by factory
 * key and read it back. Key lists and copies share state with the record, so several expectations
 * are about what a later call does to an earlier result.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/LogCapture.h"
#include "support/FakeRecordNeighbours.h"
#include "userdata/FactoryInfo.h"
#include "userdata/SaveData.h"
#include "userdata/UserConfig.h"

using Tessary::BigNum;
using UserData::FactoryInfo;

namespace {

class FactoryInfoTest : public testsupport::RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        info.Init();
        info.SetStartData();
        info.OnNewWorld("World_1_1");
    }
    FactoryInfo info;
};

}  // namespace

TEST_F(FactoryInfoTest, ANewWorldBuysAllButItsManufactureFactoriesWithTheirFreeSlots) {
    FactoryInfo fresh;
    fresh.Init();
    EXPECT_EQ(UserData::SaveData::ToJson(fresh), R"({"facs":{}})");

    // The two manufacture factories start unbought at level 0 with one staff slot each, the others
    // bought at level 1 with none. The comparison is of the whole text, so field order and the 0.0
    // of an empty amount are part of the save format.
    EXPECT_EQ(UserData::SaveData::ToJson(info),
              R"({"facs":{)"
              R"("Fac_1_1":{"lv":1,"staffSlotCount":0,"managerSlotCount":1,"managers":{},"isActivate":true,)"
              R"("reward":{"key":null,"amount":{"v":0.0,"u":0}}},)"
              R"("Fac_1_2":{"lv":0,"staffSlotCount":1,"managerSlotCount":1,"managers":{},"isActivate":false,)"
              R"("reward":{"key":null,"amount":{"v":0.0,"u":0}}},)"
              R"("Fac_1_3":{"lv":0,"staffSlotCount":1,"managerSlotCount":1,"managers":{},"isActivate":false,)"
              R"("reward":{"key":null,"amount":{"v":0.0,"u":0}}},)"
              R"("Fac_1_4":{"lv":1,"staffSlotCount":0,"managerSlotCount":2,"managers":{},"isActivate":true,)"
              R"("reward":{"key":null,"amount":{"v":0.0,"u":0}}}}})");
    EXPECT_EQ(info.GetNextDeactiveFactory("World_1_1"), "Fac_1_2");
}

// A manager sits in at most one slot, so the second placement has to clear the first slot as well
// as fill the new one.
TEST_F(FactoryInfoTest, PlacingAManagerMovesItAndEvictsTheOneInTheSlot) {
    info.PlaceManager("Fac_1_1", 0, "Man_R");
    info.PlaceManager("Fac_1_4", 1, "Man_R");
    EXPECT_TRUE(info.Get("Fac_1_1")->IsManagerSlotEmpty(0));
    EXPECT_EQ(info.GetManager("Fac_1_4", 1), "Man_R");
    EXPECT_EQ(info.GetManagerPlaceFactory("Man_R"), "Fac_1_4");
    EXPECT_EQ(info.GetPlaceManagerSlotIndx("Man_R"), 1);

    info.PlaceManager("Fac_1_4", 1, "Man_R");  // onto its own slot: it stays
    EXPECT_EQ(info.GetManager("Fac_1_4", 1), "Man_R");

    info.PlaceManager("Fac_1_4", 1, "Man_E");  // onto an occupied slot: the former occupant is placed nowhere
    EXPECT_FALSE(info.IsPlacedManager("Man_R"));
    EXPECT_EQ(info.GetManagerCount("Fac_1_4"), 1);
    EXPECT_TRUE(info.HasEmptySlot("Fac_1_4"));

    // The explicit std::string picks the removal by manager key; the integer in the later call
    // picks the removal by slot index.
    info.RemoveManager("Fac_1_1", std::string("Man_E"));  // not held there: nothing changes
    EXPECT_EQ(info.GetManager("Fac_1_4", 1), "Man_E");
    info.RemoveManager("Fac_1_4", 1);
    EXPECT_FALSE(info.HasManager("Fac_1_4"));

    platform::LogCapture log;
    EXPECT_EQ(info.GetPlaceManagerSlotIndx("Man_E"), -1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, " 배치돼어있지 않은 매니저의 슬롯을 찾으려 하고있음 Man_E"));
}

TEST_F(FactoryInfoTest, SlotIndexesSurviveTheSaveFile) {
    info.PlaceManager("Fac_1_4", 1, "Man_E");
    info.PlaceManager("Fac_1_4", 0, "Man_R");
    const auto text = UserData::SaveData::ToJson(info);
    // Slot numbers become JSON strings and keep the order of placement, 1 before 0, which the
    // round trip below preserves too.
    EXPECT_NE(text.find(R"("managers":{"1":"Man_E","0":"Man_R"})"), std::string::npos);
    const auto back = UserData::SaveData::FromJson(text, UserData::RecordType::Of<FactoryInfo>("FactoryInfo"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(UserData::SaveData::ToJson(*back), text);
    // A slot key that is no number fails the whole load with null rather than dropping that one
    // entry.
    EXPECT_EQ(UserData::SaveData::FromJson(R"({"facs":{"F":{"managers":{"x":"Man_E"}}}})",
                                           UserData::RecordType::Of<FactoryInfo>("FactoryInfo")),
              nullptr);
}

TEST_F(FactoryInfoTest, AFactoryThePlayerLacksWarnsAndAnswersLevelOne) {
    platform::LogCapture log;
    EXPECT_EQ(info.GetLv("Fac_9"), 1);
    EXPECT_EQ(info.Get("Fac_9"), nullptr);
    // One warning comes from GetLv and one from Get. Level 1 is thus no proof that the factory
    // exists, and LvUp throws instead of creating it.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains("유저데이터에 미등록된 팩토리 키 Fac_9"));
    EXPECT_THROW(info.LvUp("Fac_9", 1), std::out_of_range);
}

TEST_F(FactoryInfoTest, BuyingLevellingAndWideningAFactory) {
    info.Activate("Fac_1_2");
    EXPECT_EQ(info.GetLv("Fac_1_2"), 1);
    EXPECT_EQ(info.LvUp("Fac_1_2", 2), 3);
    // Buying again changes nothing: 0 becomes 1 on the first call, LvUp adds 2, and the second
    // call leaves the 3 alone.
    info.Activate("Fac_1_2");
    EXPECT_EQ(info.GetLv("Fac_1_2"), 3);
    EXPECT_TRUE(info.IsActivation("Fac_1_2"));
    EXPECT_EQ(info.ExpendStaffSlot("Fac_1_2"), 2);
    EXPECT_EQ(info.ExpendManagerSlot("Fac_1_2"), 2);
    info.ExpendStaffSlot("Fac_1_3");  // not bought: its staff do not count
    EXPECT_EQ(info.GetTotalStaffPlacedCount(), 2);
    EXPECT_EQ(info.GetNextDeactiveFactory("World_1_1"), "Fac_1_3");
    info.Activate("Fac_1_3");
    EXPECT_EQ(info.GetNextDeactiveFactory("World_1_1"), std::nullopt);

    info.PlaceManager("Fac_1_2", 0, "Man_E");
    info.PlaceManager("Fac_1_4", 0, "Man_R");
    EXPECT_EQ(info.GetTotalManagerPlacedCount(FactoryType::Manufacture), 1);
    // None works as no filter, so the manager in Fac_1_4 counts as well.
    EXPECT_EQ(info.GetTotalManagerPlacedCount(FactoryType::None), 2);
}

TEST_F(FactoryInfoTest, AWorldReplacesOnlyTheFactoriesOfItsOwnType) {
    info.OnNewWorld("World_1000_1");
    info.PlaceManager("Fac_1_1", 0, "Man_R");
    info.LvUp("Fac_1_1", 4);
    info.LvUp("Fac_G_1", 9);
    info.OnNewWorld("World_1000_1");
    // The second arrival rebuilds the Fac_G factories, so 1 + 9 falls back to 1, while Fac_1_1
    // keeps 1 + 4 = 5 and its manager.
    EXPECT_EQ(info.GetLv("Fac_G_1"), 1);
    EXPECT_EQ(info.GetLv("Fac_1_1"), 5);
    EXPECT_EQ(info.GetManager("Fac_1_1", 0), "Man_R");

    info.OnNewWorld("World_1_2");
    auto keys = info.facs.Keys();
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"Fac_2_1", "Fac_2_2", "Fac_G_1", "Fac_G_2"}));
}

TEST_F(FactoryInfoTest, TheKeyListIsTheRecordsOwnAndRefilledByTheNextCall) {
    info.OnNewWorld("World_1000_1");
    const auto& first = info.GetFacKeys(WorldType::Main, true);
    EXPECT_EQ(first, (std::vector<std::string>{"Fac_1_1", "Fac_1_3", "Fac_1_2", "Fac_1_4"}));  // by table order
    // The result goes unused; the call matters because it refills the one vector that first still
    // refers to. A caller that needs the keys across another call has to copy them.
    info.GetFacKeys("World_1000_1", false);
    EXPECT_EQ(first, (std::vector<std::string>{"Fac_G_1", "Fac_G_2"}));
    EXPECT_EQ(info.GetFacKeys(WorldType::Main, false),
              (std::vector<std::string>{"Fac_1_1", "Fac_1_2", "Fac_1_3", "Fac_1_4"}));
}

TEST_F(FactoryInfoTest, StackedRewardsAddUpUnderTheLastKeyAndCopiesStayApart) {
    info.StackReward("Fac_1_4", RewardInfo::New("Reward_Asset_Gem", BigNum(2.0)));
    info.StackReward("Fac_1_4", RewardInfo::New("Reward_Asset_Gem", BigNum(3.0)));
    const RewardInfo copy = info.GetRewardInfo("Fac_1_4");
    EXPECT_EQ(copy.amount, BigNum(5.0));
    info.StackReward("Fac_1_4", RewardInfo::New("Reward_Asset_Gem", BigNum(1.0)));
    // The record now holds 5 + 1 = 6, while the copy taken earlier stays at 5.
    EXPECT_EQ(copy.amount, BigNum(5.0));
    info.ClearStackReward("Fac_1_4");
    EXPECT_EQ(info.GetRewardInfo("Fac_1_4").key, "Reward_Asset_Gem");
    EXPECT_EQ(info.GetRewardInfo("Fac_1_4").amount, BigNum());
}

TEST_F(FactoryInfoTest, CopiesShareTheFactoriesAndAnUpdateDropsKeysTheTablesLost) {
    FactoryInfo other;
    other.Copy(&info);
    // Both records hold the same factory object, so a change made through one shows in the other.
    EXPECT_EQ(other.Get("Fac_1_1"), info.Get("Fac_1_1"));
    UserData::UserConfig config;
    other.Copy(&config);  // another type changes nothing
    EXPECT_EQ(other.facs.Count(), 4);

    tables->factories.erase("Fac_1_2");
    info.OnVersionChanged("2.0.0");
    EXPECT_EQ(info.facs.Keys(), (std::vector<std::string>{"Fac_1_1", "Fac_1_3", "Fac_1_4"}));
}
