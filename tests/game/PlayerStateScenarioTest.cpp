#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "support/FakeProgressNeighbours.h"
#include "userdata/Asset.h"
#include "userdata/Bigset.h"
#include "userdata/GameProgressRules.h"
#include "tables/Define.h"
#include "tables/World.h"
#include "userdata/LaboratoryInfo.h"
#include "userdata/Pass.h"
#include "userdata/PlayInfo.h"
#include "userdata/ProgressNeighbours.h"
#include "userdata/RecordNeighbours.h"
#include "userdata/Quests.h"
#include "userdata/ResearchInfo.h"
#include "userdata/RewardEtc.h"
#include "userdata/RushInfo.h"
#include "userdata/Shop.h"
#include "userdata/UserConfig.h"

namespace {

class PlayerStateScenarioTest : public testsupport::ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        tables->defines = {{"EVENT_CYCLE_VERSION", 2.0f},        {"EXPERIMENT_LABPOINT_INTERVAL", 60.0f},
                           {"EXPERIMENT_LABPOINT_PRODUCE", 5.0f}, {"EXPERIMENT_LABPOINT_MAX", 50.0f},
                           {"RUSH_CARD_INTERVAL", 600.0f},        {"PACKAGE_DISCOUNT_DURATION", 3600.0f},
                           {"PACKAGE_DISCOUNT_CONDITIONALTERM", 86400.0f}};
        tables->baseTs = Now();
        tables->eventTerms = {{100, 150}, {200, 100}, {120, 80}};
        tables->eventWorlds = {{1, "World_1000_1"}, {2, "World_1000_2"}, {3, "World_1000_3"}};
        tables->worlds = {{"World_1_1", WorldType::Main},
                          {"World_1000_1", WorldType::GoldMine},
                          {"World_1000_2", WorldType::Galaxy},
                          {"World_1000_3", WorldType::DiamondMine}};
        tables->questSlots = {{"World_1_1", 2}, {"World_1000_1", 2}, {"World_1000_2", 2}, {"World_1000_3", 2}};
        for (const auto& [world, type] : tables->worlds) {
            for (int i = 1; i <= 3; ++i) {
                const std::string key = "Quest_" + world + "_" + std::to_string(i);
                IProgressTables::QuestRow row;
                row.worldKey = world;
                row.require = 10.0;
                tables->questRows[key] = row;
                tables->questLists[world].push_back(key);
            }
        }
        IProgressTables::ShopRow row;
        tables->shopRows["Shop_Event_Pack"] = row;
        tables->shopRows["Shop_Main_Pack"] = row;
        for (WorldType w : {WorldType::GoldMine, WorldType::Galaxy, WorldType::DiamondMine}) {
            tables->worldProducts[w] = {"Shop_Event_Pack"};
        }
    }
};

// A new player on an empty data folder enters the first world, earns and spends, saves, and the next launch loads
// the same state.
TEST_F(PlayerStateScenarioTest, ANewPlayerPlaysSavesRestartsAndLoadsTheSameState) {
    IProgressTables::ShopRow package;
    package.cash = true;
    package.buyLimit = 1;
    tables->shopRows["Shop_Main_Package_Lab"] = package;
    tables->packageLab = "Laboratory_4";

    User::Init();
    EXPECT_FALSE(User::Open());  // nothing in the data folder yet
    User::DataLoadMigration();
    UserData::UserDataCore* c = User::data();

    User::NewWorld("World_1_1");
    User::OnArrivedNewWorld("World_1_1");
    EXPECT_EQ(c->quests()->GetQuestKeys("World_1_1"),
              (std::vector<std::string>{"Quest_World_1_1_1", "Quest_World_1_1_2"}));

    User::AddAsset(AssetKind::Gem, 100, Contents::Quest);
    User::SubAsset(AssetKind::Gem, 30, Contents::Laboratory);
    User::AddBigset(BigsetKind::Money, 500.0, Contents::Sale);
    User::SubBigset(BigsetKind::Money, 120.0, Contents::FactoryLvUp);
    EXPECT_EQ(c->asset()->Get(AssetKind::Gem), 70);
    EXPECT_EQ(c->playInfo()->totalGem, 100);

    // A package bought: its laboratory arrives with automatic assignment on.
    c->shop()->Buy("Shop_Main_Package_Lab");
    User::AddEtc("Reward_ETC_LabExpend", 1.0, Contents::ShopPackage);
    User::AddEtc("Reward_ETC_LabExpend", 7.0, Contents::ShopPackage);
    EXPECT_EQ(c->rewardEtc()->values.Get("Reward_ETC_LabExpend"), 1);
    c->labInfo()->RefreshPackageLabPurchased();
    EXPECT_TRUE(c->labInfo()->HasLaboratory("Laboratory_4"));
    EXPECT_TRUE(c->userConfig()->labManAuto);
    c->labInfo()->experiment.StartExperiment(Now());
    Pass(125);
    EXPECT_EQ(c->labInfo()->experiment.GetPoint(Now()), 10);
    c->quests()->SetProgress("Quest_World_1_1_1", 10.0);
    c->quests()->ReceiveQuest("Quest_World_1_1_1");
    EXPECT_EQ(c->quests()->GetClearCount("World_1_1"), 1);

    const std::string json = User::ToJson();
    ASSERT_TRUE(User::Save());

    User::Init();
    EXPECT_TRUE(User::Open());
    User::DataLoadMigration();
    EXPECT_EQ(User::ToJson(), json);
    EXPECT_EQ(User::data()->asset()->Get(AssetKind::Gem), 70);
}

// Every record holds something, and the whole state comes back from its JSON unchanged.
TEST_F(PlayerStateScenarioTest, TheWholeStateRoundTripsThroughItsJson) {
    UserData::UserDataCore& c = core();
    c.labInfo()->AddLaboratory("Laboratory_1");
    c.labInfo()->SetResearch("Laboratory_1", "Research_Sale_1");
    c.labInfo()->experiment.StartExperiment(Now());
    c.resInfo()->AddNew("Research_Sale_1");
    c.rushInfo()->AddSlot(RushType::GoldRush, 0);
    c.rushInfo()->SetManager(RushType::GoldRush, 0, "Managers_E_1");
    c.rushInfo()->SetChargeTime(RushType::GoldRush);
    Pass(5);
    c.pass()->eventPass.GetState();
    c.pass()->eventPass.AddExp(WorldType::GoldMine, Tessary::BigNum(1.5, 2u));
    c.pass()->levelPass.PurchasPass();
    c.pass()->levelPass.RcvReward("LevelPass_1");
    c.shop()->Buy("Shop_Main_Pack");
    rules->dailyManagers = {"Managers_1", "Managers_2"};
    c.shop()->GetDailyManagers(WorldType::Main);
    c.shop()->OnOpenProcess();
    c.quests()->RefillQuest("World_1_1");
    c.quests()->SetProgress("Quest_World_1_1_1", 4.0);
    c.playInfo()->SetTutorialPlayed("Tutorial_FirstStart_1");
    c.playInfo()->newProducts.Add("Product_Fan_1");
    c.playInfo()->midnightRec.Record(MidnightRec::GOLD_RUSH_DAILY_TRY_COUNT);
    c.rewardEtc()->AddVal("Reward_ETC_NoADS", 1);
    // Saved by this version of the game, so the import runs no update steps.
    c.userConfig()->version = std::string(platform::Application::version());

    const std::string json = User::ToJson();
    auto detached = UserData::UserDataCore::FromJsonToCore(json);
    ASSERT_TRUE(detached);
    EXPECT_EQ(detached->ToJson(), json);

    // Imported into a new player, the live state reads back byte for byte.
    User::Init();
    User::data()->DBConnect(UserData::DBType::None);
    User::data()->InitDatas();
    User::data()->SetStartData();
    ASSERT_TRUE(User::FromJson(json));
    EXPECT_EQ(User::ToJson(), json);
}

// Two whole cycles of the three events on the device clock, read once a second as the play timer does. Each
// event ends exactly once; its records are cleared at the end; an unclaimed reward holds the end back.
TEST_F(PlayerStateScenarioTest, TwoEventCyclesRunOnTheClock) {
    UserData::UserDataCore& c = core();
    UserData::EventPass& ep = c.pass()->eventPass;
    bool unclaimed = false;
    rules->rcvableEventEnd = [&](WorldType) { return unclaimed; };

    struct Phase {
        PassState state;
        int eventNo;
        bool operator==(const Phase&) const = default;
    };
    std::vector<Phase> phases;
    int ends = 0;
    int64_t lastClose = 0;
    const int total = 2 * (250 + 300 + 200);
    for (int second = 0; second <= total; ++second) {
        // Something of the event to clear at its end: a bought event product, an event perk, event quests.
        if (ep.GetState() == PassState::Opened && !c.shop()->IsBought("Shop_Event_Pack")) {
            c.shop()->Buy("Shop_Event_Pack");
            c.rewardEtc()->AddVal("Reward_ETC_EventPassReward", 1);
            c.quests()->RefillQuest(tables->eventWorlds[ep.passTime.eventNo]);
            ep.AddExp(static_cast<WorldType>(ep.passTime.eventNo), 10.0);
        }
        // The Galaxy event of the second cycle leaves a reward unclaimed for 30 s after its open phase.
        const int64_t sinceBase = (Now() - tables->baseTs) / 1000;
        unclaimed = sinceBase >= 750 + 250 + 200 && sinceBase < 750 + 250 + 200 + 30;
        const PassState state = ep.GetState();
        if (phases.empty() || !(phases.back() == Phase{state, ep.passTime.eventNo})) {
            phases.push_back({state, ep.passTime.eventNo});
        }
        if (ep.passTime.closeTs != 0 && ep.passTime.closeTs != lastClose) {
            ++ends;
            lastClose = ep.passTime.closeTs;
            EXPECT_FALSE(c.shop()->IsBought("Shop_Event_Pack")) << second;
            EXPECT_FALSE(c.rewardEtc()->HasEventPass()) << second;
            EXPECT_TRUE(c.quests()->eventData.quests.empty()) << second;
            EXPECT_EQ(ep.exp, Tessary::BigNum()) << second;
        }
        Pass(1);
    }
    using S = PassState;
    const std::vector<Phase> expected = {
        {S::Opened, 1}, {S::Closed, 1}, {S::Opened, 2}, {S::Closed, 2},     {S::Opened, 3},
        {S::Closed, 3}, {S::Opened, 1}, {S::Closed, 1}, {S::Opened, 2},     {S::Rewardable, 2},
        {S::Closed, 2}, {S::Opened, 3}, {S::Closed, 3}, {S::Opened, 1},
    };
    EXPECT_EQ(phases.size(), expected.size());
    for (size_t i = 0; i < std::min(phases.size(), expected.size()); ++i) {
        EXPECT_EQ(phases[i].state, expected[i].state) << i;
        EXPECT_EQ(phases[i].eventNo, expected[i].eventNo) << i;
    }
    // Each of the six events ended once (the empty start event's end and its restamp fall in one reading).
    EXPECT_EQ(ends, 6);
    EXPECT_EQ(ep.passTime.cycleVersion, 2);
}

// The same state over the shipped tables: the defaults the game itself runs on.
class ShippedTablesScenarioTest : public testsupport::ProgressTest {
protected:
    // The event-end reward rule belongs to the event rules; here every event ends with nothing left to claim.
    // A quest handed out that counts what the player holds (the manufacture lines open) reads the world's floors,
    // which are the world rules'; this player holds none yet.
    struct NothingLeftToClaim : GameProgressRules {
        bool HasRcvableEventEndReward(WorldType) const override { return false; }
        Tessary::BigNum GetCurTypeProgress(const std::string&) const override { return Tessary::BigNum(); }
    };
    void SetUp() override {
        ProgressTest::SetUp();
        RecordNeighbours::tables(nullptr);
        ProgressNeighbours::tables(nullptr);
        ProgressNeighbours::rules(std::make_shared<NothingLeftToClaim>());
    }
};

TEST_F(ShippedTablesScenarioTest, ANewPlayerEntersTheFirstWorldPlaysSavesRestartsAndLoadsTheSameState) {
    User::Init();
    EXPECT_FALSE(User::Open());
    User::DataLoadMigration();
    UserData::UserDataCore* c = User::data();

    const std::string first = Tables::World::GetFirstWorld();
    ASSERT_EQ(first, "World_1_1");
    User::NewWorld(first);
    User::OnArrivedNewWorld(first);
    const auto sorted = [&] {
        auto keys = c->quests()->GetQuestKeys(first);
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    EXPECT_EQ(sorted(), (std::vector<std::string>{"Quest_10101", "Quest_10102", "Quest_10103"}));

    User::AddBigset(BigsetKind::Money, 500.0, Contents::Sale);
    User::SubBigset(BigsetKind::Money, 120.0, Contents::FactoryLvUp);
    User::AddAsset(AssetKind::Gem, 50, Contents::Quest);
    User::SubAsset(AssetKind::Gem, 20, Contents::Laboratory);
    c->quests()->SetProgress("Quest_10101", 5.0);
    c->quests()->ReceiveQuest("Quest_10101");
    EXPECT_EQ(c->quests()->GetClearCount(first), 1);
    EXPECT_EQ(sorted(), (std::vector<std::string>{"Quest_10102", "Quest_10103", "Quest_10104"}));
    c->shop()->Buy("Shop_Main_Gem_2");
    EXPECT_TRUE(c->shop()->IsBought("Shop_Main_Gem_2"));

    const std::string json = User::ToJson();
    ASSERT_TRUE(User::Save());
    User::Init();
    EXPECT_TRUE(User::Open());
    User::DataLoadMigration();
    EXPECT_EQ(User::ToJson(), json);
    EXPECT_EQ(User::data()->asset()->Get(AssetKind::Gem), 30);
}

// Two whole cycles of the shipped event schedule, read every hour; each event opens, closes and ends once.
TEST_F(ShippedTablesScenarioTest, TwoCyclesOfTheShippedEventScheduleRunOnTheClock) {
    UserData::UserDataCore& c = core();
    c.playInfo()->unlocks.push_back("Unlock_Event_Pass");
    // Half an hour into the first slot, so that no hourly reading falls on a slot's last second.
    Pass(static_cast<double>(Tables::Define::GetEventCycleBaseTs() - Now()) / 1000.0 + 1800);
    UserData::EventPass& ep = c.pass()->eventPass;

    std::vector<std::pair<PassState, int>> phases;
    int ends = 0;
    int64_t lastClose = 0;
    const int hours = 2 * 3 * (259200 + 86400) / 3600;
    for (int hour = 0; hour <= hours; ++hour) {
        if (ep.GetState() == PassState::Opened && ep.exp == Tessary::BigNum()) {
            ep.AddExp(static_cast<WorldType>(ep.passTime.eventNo), 10.0);
        }
        const std::pair<PassState, int> phase{ep.GetState(), ep.passTime.eventNo};
        if (phases.empty() || phases.back() != phase) phases.push_back(phase);
        if (ep.passTime.closeTs != 0 && ep.passTime.closeTs != lastClose) {
            ++ends;
            lastClose = ep.passTime.closeTs;
            EXPECT_EQ(ep.exp, Tessary::BigNum()) << hour;
        }
        Pass(3600);
    }
    using S = PassState;
    const std::vector<std::pair<PassState, int>> expected = {
        {S::Opened, 1}, {S::Closed, 1}, {S::Opened, 2}, {S::Closed, 2}, {S::Opened, 3}, {S::Closed, 3},
        {S::Opened, 1}, {S::Closed, 1}, {S::Opened, 2}, {S::Closed, 2}, {S::Opened, 3}, {S::Closed, 3},
        {S::Opened, 1},
    };
    EXPECT_EQ(phases, expected);
    EXPECT_EQ(ends, 6);
}

}  // namespace
