/*
 * These tests pin down the record of manager cards a player owns: what levels and counts it
 * reports, how it filters cards by world, factory type and grade, and what remains after an event
 * ends. Most of them fill the fixture's own record through AddManager and then query it. The
 * exception is the free-manager test, which needs the cards and the factory slots to belong to one
 * player and so works on the global User data. Expected lists are written in card order, not in
 * the order the cards were added.
 */
#include <gtest/gtest.h>

#include "platform/engine/LogCapture.h"
#include "support/FakeRecordNeighbours.h"
#include "userdata/FactoryInfo.h"
#include "userdata/ManagerInfo.h"
#include "userdata/SaveData.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

using UserData::ManagerInfo;

namespace {

// The base SetUp runs first, then Init and SetStartData, so a test begins with an initialised
// record that owns no cards.
class ManagerInfoTest : public testsupport::RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        info.Init();
        info.SetStartData();
    }
    ManagerInfo info;
};

using Keys = std::vector<std::string>;

}  // namespace

TEST_F(ManagerInfoTest, CardsStartAtTheirGradesLevelAndGatherSpareCards) {
    EXPECT_EQ(UserData::SaveData::ToJson(info), R"({"mans":{}})");
    EXPECT_EQ(info.GetLv("Man_E"), 3);  // not owned: the level it would start at
    EXPECT_EQ(info.GetLv("Man_L"), 5);
    EXPECT_EQ(info.GetCount("Man_E"), 0);
    EXPECT_EQ(info.Get("Man_E"), nullptr);

    info.AddManager("Man_E", 3);
    EXPECT_EQ(info.GetLv("Man_E"), 3);
    EXPECT_EQ(info.GetCount("Man_E"), 3);
    info.AddManager("Man_E", 2);
    EXPECT_EQ(info.GetCount("Man_E"), 5);
    EXPECT_EQ(UserData::SaveData::ToJson(info), R"({"mans":{"Man_E":{"lv":3,"count":5}}})");

    // A level up takes the level to reach nothing from the caller but the cards to spend: 5 held
    // minus 4 spent leaves 1, while the level goes from 3 to 4.
    info.LvUp("Man_E", 4);
    EXPECT_EQ(info.GetLv("Man_E"), 4);
    EXPECT_EQ(info.GetCount("Man_E"), 1);
    info.LvUp("Man_E", 3);  // the screen tested the cards; nothing here stops the count going below zero
    EXPECT_EQ(info.GetCount("Man_E"), -2);
}

TEST_F(ManagerInfoTest, LevellingACardNotOwnedLogsAndChangesNothing) {
    platform::LogCapture log;
    EXPECT_EQ(info.AddLv("Man_R", 1), 0);
    info.LvUp("Man_R", 1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "매니저가 없는데 레벨업을 했따고?"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "매니저가 없는데 레벨업을 하려고함"));
    EXPECT_FALSE(info.HasCard("Man_R"));
}

TEST_F(ManagerInfoTest, ListsFollowTheCardOrderAndShareOneReusedList) {
    for (const char* key : {"Man_G1", "Man_L", "Man_R", "Man_E", "Man_G2"}) info.AddManager(key, 1);
    // Held by reference on purpose: a copy would keep the first answer and could not show that the
    // next query overwrites it.
    const Keys& main = info.GetManagers(WorldType::Main);
    EXPECT_EQ(main, (Keys{"Man_L", "Man_R", "Man_E"}));
    info.GetManagers(WorldType::GoldMine);
    EXPECT_EQ(main, (Keys{"Man_G1", "Man_G2"}));  // the earlier list now holds the later answer

    // In this query None stands for no filter on the type, so all three Main cards come back.
    // GetNonEquipManagers treats None as a type of its own.
    EXPECT_EQ(info.GetManagers(WorldType::Main, FactoryType::None), (Keys{"Man_L", "Man_R", "Man_E"}));
    EXPECT_EQ(info.GetManagers(WorldType::Main, FactoryType::Dismantle), (Keys{"Man_R"}));
    EXPECT_EQ(info.GetManagers(ManagerGrade::Epic, WorldType::GoldMine), (Keys{"Man_G2"}));
    EXPECT_EQ(info.GetUserManagerKindCount(WorldType::Main), 3);
    EXPECT_EQ(info.GetKindCount(), 5);

    // Man_R goes from 1 to 7 and becomes the highest in Main. The Manufacture query still gives 3,
    // so neither Man_R at 7 nor Man_L at 5 counts there.
    info.AddLv("Man_R", 6);
    EXPECT_EQ(info.GetHighestLv(WorldType::Main, FactoryType::None), 7);
    EXPECT_EQ(info.GetHighestLv(WorldType::Main, FactoryType::Manufacture), 3);
    EXPECT_EQ(info.GetHighestLvWithoutWorldType(FactoryType::Dismantle), 7);
    EXPECT_EQ(info.GetHighestLvWithoutWorldType(FactoryType::Sale), 0);
    // A key the player does not own counts as none instead of failing.
    EXPECT_EQ(info.GetHighestLv(Keys{"Man_Unknown", "Man_E"}), 3);
    EXPECT_EQ(info.GetHighestLv(Keys{}), 0);

    rules->upgradable = {"Man_G2"};
    EXPECT_FALSE(info.HasLvUpPossibleManager(WorldType::Main));
    EXPECT_TRUE(info.HasLvUpPossibleManager(WorldType::GoldMine));
}

TEST_F(ManagerInfoTest, FreeManagersAreThoseOfExactlyTheTypeInNoFactorySlot) {
    User::Init();
    User::Open();
    // The cards come from the same User data that PlaceManager changes below; the fixture's
    // separate record is not used here.
    auto& live = *User::data()->manInfo();
    User::data()->facInfo()->OnNewWorld("World_1_1");
    for (const char* key : {"Man_L", "Man_R", "Man_E"}) live.AddManager(key, 1);
    EXPECT_EQ(live.GetNonEquipManagers(WorldType::Main, FactoryType::None), (Keys{"Man_L"}));
    EXPECT_EQ(live.GetNonEquipManagers(WorldType::Main, FactoryType::Dismantle), (Keys{"Man_R"}));
    User::data()->facInfo()->PlaceManager("Fac_1_1", 0, "Man_R");
    EXPECT_EQ(live.GetNonEquipManagers(WorldType::Main, FactoryType::Dismantle), (Keys{}));
}

TEST_F(ManagerInfoTest, AnEventEndRemovesThatWorldsCardsOnly) {
    for (const char* key : {"Man_G1", "Man_R", "Man_G2"}) info.AddManager(key, 1);
    // The call returns the removed keys, and Man_R, which belongs to Main, stays as the one kind
    // left.
    EXPECT_EQ(info.ClearEventMode(WorldType::GoldMine), (Keys{"Man_G1", "Man_G2"}));
    EXPECT_EQ(info.GetKindCount(), 1);
    EXPECT_TRUE(info.HasCard("Man_R"));

    ManagerInfo other;
    other.Copy(&info);
    EXPECT_EQ(other.Get("Man_R"), info.Get("Man_R"));  // the cards are shared
}
