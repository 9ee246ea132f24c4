/*
 * Drives the cheat commands, the cheat slots and the recording commands against an opened save
 * with two small tables. Cheats start switched off, and a test calls Dev() before it expects a
 * command to act. Where nothing may change, the whole save is compared through User::ToJson(), so
 * a stray write in any record shows up. The language choice lives outside the save, in the shared
 * preferences, so the tests that touch it delete the key again before they end.
 */
#include "devtools/CheatManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Util/EnumTraits.h"
#include "devtools/CheatKind.h"
#include "devtools/MovieCommands.h"
#include "devtools/UISlotCheat.h"
#include "flow/AppSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Time.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/RectTransform.h"
#include "support/FakeRecordNeighbours.h"
#include "support/TableFixtures.h"
#include "tables/ManagerUp.h"
#include "tables/Research.h"
#include "tables/TableManagerUpData.h"
#include "tables/TableResearchData.h"
#include "userdata/Asset.h"
#include "userdata/Bigset.h"
#include "userdata/Pass.h"
#include "core/time/TimeMan.h"
#include "userdata/Manager.h"
#include "userdata/ManagerInfo.h"
#include "userdata/Research.h"
#include "userdata/ResearchInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"
#include "world/MovieConfig.h"

namespace {

using platform::SystemLanguage;
using Tessary::BigNum;

// The first line names the columns, the second gives their types, and the rows follow with their
// key in front. Five rows make 5 the top manager level, the ceiling that the level cheats are
// checked against.
constexpr const char* MANAGER_UP =
    "DB_FIELD_NAMES,level,cardRare,hammerRare,cardEpic,hammerEpic,cardLegend,hammerLegend\n"
    "DB_FIELD_TYPES,int,int,int,int,int,int,int\n"
    "ManagerUp_1,1,1,1,1,1,1,1\nManagerUp_2,2,1,1,1,1,1,1\nManagerUp_3,3,1,1,1,1,1,1\n"
    "ManagerUp_4,4,1,1,1,1,1,1\nManagerUp_5,5,1,1,1,1,1,1\n";

// The maximum levels (maxLv) are 5, 3 and 4. They differ on purpose of the checks: a cheat that
// held one research to another row's maximum would give a wrong level for at least one of them.
constexpr const char* RESEARCH =
    "DB_FIELD_NAMES,nameKey,descKey,LabTarget,stat,statCalcType,spriteName,researchType,researchTypeIcon,maxLv,"
    "effectVal,effectIncVal,costVal,costIncVal,costMaxVal,unlockLv,unlockResearchs,times\n"
    "DB_FIELD_TYPES,string,string,enum_LabTarget,enum_STAT,enum_StatCalcType,string,enum_ResearchType,string,int,"
    "float,float,int,int,int,int,list_string,list_int\n"
    "R_1,,,Sale,R_SaleCapacity,IncMul,,Sale,,5,0.5,0.25,10,5,30,0,,60\n"
    "R_2,,,Lab,R_ResearhPointProfit,IncMul,,Utility,,3,1,1,1,1,1,0,,60\n"
    "R_3,,,Sale,R_BigDealRate,Sum,,Sale,,4,1,1,1,1,1,0,,60\n";

// Gives each test an opened save over the two tables above. Dev mode is not set here, because the
// refusal test needs the cheats off.
class CheatManagerTest : public testsupport::RecordTest {
protected:
    // The tables go in before the save is opened, so whatever the records look up while opening is
    // already there.
    void SetUp() override {
        RecordTest::SetUp();
        tables.Add<Tessary::Table::TableManagerUp>("ManagerUp", MANAGER_UP);
        tables.Add<Tessary::Table::TableResearch>("Research", RESEARCH);
        User::Init();
        User::Open();
    }
    static void Dev() { GameConfig::Instance()->SetDevMode(); }
    // Dereferences the pointer without a check, so it may be used only after SetUp has opened the
    // save.
    static UserData::UserDataCore& Data() { return *User::data(); }

    testsupport::TableFixtures tables;
};

// Every command the manager offers, with plausible arguments.
std::vector<std::pair<std::string, std::function<void()>>> EveryCommand() {
    // The text in each pair is the name the refusal message must carry, so it follows the log and
    // not the call: SetGameSpeed is listed as "GameSpeed". AddManager stands here twice because it
    // has two overloads, one taking a key and a count, the other a single number. A new command
    // needs its own entry to be covered by the refusal test.
    return {
        {"AddAsset", [] { CheatManager::AddAsset(AssetKind::Gem, 5); }},
        {"AddAllGachaTickets", [] { CheatManager::AddAllGachaTickets(5); }},
        {"AddBigSet", [] { CheatManager::AddBigSet(BigsetKind::Money, BigNum(5.0)); }},
        {"AddEventBigSet", [] { CheatManager::AddEventBigSet(BigNum(5.0)); }},
        {"AddManager", [] { CheatManager::AddManager("Man_R", 2); }},
        {"AddRushTicket", [] { CheatManager::AddRushTicket(); }},
        {"RemoveRushCard", [] { CheatManager::RemoveRushCard(); }},
        {"ClearFindNewProductData", [] { CheatManager::ClearFindNewProductData(); }},
        {"ClearAssets", [] { CheatManager::ClearAssets(); }},
        {"ClearShopData", [] { CheatManager::ClearShopData(); }},
        {"RemoveAllManager", [] { CheatManager::RemoveAllManager(); }},
        {"RemoveAllPets", [] { CheatManager::RemoveAllPets(); }},
        {"AllManagerLvUp", [] { CheatManager::AllManagerLvUp(3); }},
        {"OpenAllResearch", [] { CheatManager::OpenAllResearch(); }},
        {"AllResMaxLvUp", [] { CheatManager::AllResMaxLvUp(); }},
        {"AllReLvUp", [] { CheatManager::AllReLvUp(2); }},
        {"SetEventMode", [] { CheatManager::SetEventMode(2); }},
        {"GameSpeed", [] { CheatManager::SetGameSpeed(3.0f); }},
        {"OnChangeLang", [] { CheatManager::OnChangeLang(SystemLanguage::Korean); }},
        {"OnNextLang", [] { CheatManager::OnNextLang(); }},
        {"OnPrevLang", [] { CheatManager::OnPrevLang(); }},
        {"AddManager", [] { CheatManager::AddManager(3); }},
        {"AddAllPet", [] { CheatManager::AddAllPet(); }},
        {"AllFactoryLvUp", [] { CheatManager::AllFactoryLvUp(2); }},
        {"BuyAllFactory", [] { CheatManager::BuyAllFactory(); }},
        {"SetAllStaff", [] { CheatManager::SetAllStaff(); }},
        {"SetAllStaffWork", [] { CheatManager::SetAllStaffWork(); }},
        {"SetAllManagers", [] { CheatManager::SetAllManagers(); }},
        {"AllQuestClear", [] { CheatManager::AllQuestClear(); }},
        {"UnlockAllContents", [] { CheatManager::UnlockAllContents(); }},
        {"MoveNextWolrd", [] { CheatManager::MoveNextWolrd(); }},
        {"MovePrevWorld", [] { CheatManager::MovePrevWorld(); }},
        {"MoveWorldToLv", [] { CheatManager::MoveWorldToLv(2); }},
        {"PlayStory", [] { CheatManager::PlayStory(); }},
        {"OpenEventPass", [] { CheatManager::OpenEventPass(); }},
        {"CloseEventPass", [] { CheatManager::CloseEventPass(); }},
        {"EventMilestoneLvUp", [] { CheatManager::EventMilestoneLvUp(2); }},
        {"EventModeTimeSpand", [] { CheatManager::EventModeTimeSpand(2); }},
        {"EventOffTimeSetNow", [] { CheatManager::EventOffTimeSetNow(); }},
        {"EventRewardReset", [] { CheatManager::EventRewardReset(); }},
        {"PrintEventRank", [] { CheatManager::PrintEventRank(); }},
        {"EventCheatTimeClear", [] { CheatManager::EventCheatTimeClear(); }},
        {"StartNewPackageDiscount", [] { CheatManager::StartNewPackageDiscount(); }},
        {"StopPackageDiscount", [] { CheatManager::StopPackageDiscount(); }},
    };
}

// Covers both ways into the cheats, the direct calls and the slots. Each must log one warning with
// its own name and leave no trace in the save, the time scale or the language preference.
TEST_F(CheatManagerTest, WithTheShippedConfigurationEveryCommandAndSlotRefusesOnceAndChangesNothing) {
    ASSERT_FALSE(CheatManager::IsOn());
    // Puts a manager and a research in the save before the snapshot. With empty records, commands
    // such as RemoveAllManager or AllManagerLvUp could run in full and still leave the JSON equal.
    Data().manInfo()->AddManager("Man_R", 1);
    Data().resInfo()->AddNew("R_1");
    const std::string before = User::ToJson();
    const float scale = platform::Time::timeScale();
    platform::Preferences& prefs = platform::Preferences::Shared();
    // Presence is kept apart from the value, so that writing a key that was absent is noticed
    // whatever number was written.
    const bool hadLang = prefs.HasKey("Lang");
    const int lang = prefs.GetInt("Lang", -1);

    auto commands = EveryCommand();
    // The slot kinds come from the enum itself, so a new CheatKind is tested without touching this
    // list. Its refusal is expected under the name EnumToString gives, and that includes the kinds
    // that do nothing when cheats are on.
    for (CheatKind kind : Tessary::EnumTraits<CheatKind>::Values())
        commands.emplace_back(Tessary::EnumToString(kind), [kind] { UI::UISlotCheat::Run(kind, 5); });
    for (const auto& [name, run] : commands) {
        // A fresh capture for every command keeps the count at one per run. A command that refused
        // and then called a second refusing command would log two warnings and fail here.
        platform::LogCapture log;
        run();
        EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1u) << name;
        EXPECT_TRUE(log.Contains("Cheats are off: " + name + " refused")) << name;
    }
    // The state is compared once, after all commands have run, so a failure here tells that
    // something changed but not which command did it.
    EXPECT_EQ(User::ToJson(), before);
    EXPECT_EQ(platform::Time::timeScale(), scale);
    EXPECT_EQ(prefs.HasKey("Lang"), hadLang);
    EXPECT_EQ(prefs.GetInt("Lang", -1), lang);
}

// Checks that level cheats clamp for each manager and research on its own, instead of adding
// blindly or stopping at the first one that is full.
TEST_F(CheatManagerTest, LevelCheatsStopAtTheirMaximumsAndOpenMissingResearch) {
    Dev();
    Data().manInfo()->AddManager("Man_R", 1)->lv = 2;  // 3 below the top level 5
    Data().manInfo()->AddManager("Man_S", 1)->lv = 5;
    // Unclamped, the levels would be 2 + 10 = 12 and 5 + 10 = 15. Both must end at 5.
    CheatManager::AllManagerLvUp(10);
    EXPECT_EQ(Data().manInfo()->GetLv("Man_R"), 5);
    EXPECT_EQ(Data().manInfo()->GetLv("Man_S"), 5);

    UserData::ResearchInfo& res = *Data().resInfo();
    res.AddNew("R_1");
    res.Get("R_1")->lv = 3;  // 2 below its maximum 5
    res.AddNew("R_2");
    res.Get("R_2")->lv = 3;  // at its maximum
    // R_1 would reach 3 + 5 = 8 and is held to 5, R_2 would also reach 8 and stays at 3, and R_3
    // has no record before the call.
    CheatManager::AllReLvUp(5);
    EXPECT_EQ(res.GetLv("R_1"), 5);
    EXPECT_EQ(res.GetLv("R_2"), 3);
    ASSERT_TRUE(res.HasResearch("R_3"));  // opened at 0, then raised
    EXPECT_EQ(res.GetLv("R_3"), 4);

    // Emptying the research first means AllResMaxLvUp has to open all three rows itself before it
    // can raise them.
    res.AllRemoveRes();
    CheatManager::AllResMaxLvUp();
    EXPECT_EQ(res.GetLv("R_1"), 5);
    EXPECT_EQ(res.GetLv("R_2"), 3);
    EXPECT_EQ(res.GetLv("R_3"), 4);
}

// Steps through the list by position and wraps at both ends. A missing or unlisted saved language
// behaves as if the first entry were current: next then gives position 1, Korean, and previous
// wraps from 0 to position 2, Japanese.
TEST_F(CheatManagerTest, LanguageStepsWrapAroundTheSupportedList) {
    Dev();
    AppSettings::In()->supportedLanguages = {SystemLanguage::English, SystemLanguage::Korean, SystemLanguage::Japanese};
    platform::Preferences& prefs = platform::Preferences::Shared();
    struct Case {
        const char* name;
        // An empty value stands for an absent "Lang" key, which is a different start from a saved
        // language that is not in the list.
        std::optional<SystemLanguage> saved;
        bool next;
        SystemLanguage expected;
    };
    const Case cases[] = {
        {"next from the last wraps to the first", SystemLanguage::Japanese, true, SystemLanguage::English},
        {"next with nothing saved is the second", std::nullopt, true, SystemLanguage::Korean},
        {"next from an unlisted one is the second", SystemLanguage::Russian, true, SystemLanguage::Korean},
        {"prev from the first wraps to the last", SystemLanguage::English, false, SystemLanguage::Japanese},
        {"prev with nothing saved is the last", std::nullopt, false, SystemLanguage::Japanese},
        {"prev steps back", SystemLanguage::Korean, false, SystemLanguage::English},
    };
    for (const Case& c : cases) {
        // The case before this one has written its own choice, so the key is removed first;
        // otherwise the cases with nothing saved would start from that choice.
        prefs.DeleteKey("Lang");
        if (c.saved) prefs.SetInt("Lang", static_cast<int>(*c.saved));
        if (c.next)
            CheatManager::OnNextLang();
        else
            CheatManager::OnPrevLang();
        EXPECT_EQ(prefs.GetInt("Lang"), static_cast<int>(c.expected)) << c.name;
        // The choice has to reach two places, the saved preference and the movie settings, and
        // they must agree after each step.
        EXPECT_EQ(MovieConfig::Instance()->CurLang, c.expected) << c.name;
    }
    // With a single entry the step has to land on itself, (0 + 1) mod 1 = 0, and the key must
    // still be written although the language is the same.
    AppSettings::In()->supportedLanguages = {SystemLanguage::English};
    prefs.DeleteKey("Lang");
    CheatManager::OnNextLang();
    EXPECT_EQ(prefs.GetInt("Lang"), static_cast<int>(SystemLanguage::English));
    // The choice was written to the test folder's preferences; the tests after this one start without it.
    prefs.DeleteKey("Lang");
    prefs.Save();
}

// Three outcomes are told apart: asking for the current event world leaves the save as it is, a
// number that is not an event world is refused with a warning, and another event world is taken
// over.
TEST_F(CheatManagerTest, EventModeChangesOnlyToAnotherEventWorld) {
    Dev();
    UserData::World& world = *Data().world();
    world.eventNo = 1;
    const std::string before = User::ToJson();
    // Runs before the log capture exists, so whatever this call may log is not counted among the
    // four warnings below.
    CheatManager::SetEventMode(1);
    EXPECT_EQ(User::ToJson(), before);

    platform::LogCapture log;
    // 4 is one above the 3 accepted further down and 0 is one below the current 1, so the edges of
    // the range are tried as well as values far outside it.
    for (int bad : {0, -1, 4, 99}) CheatManager::SetEventMode(bad);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 4u);
    EXPECT_EQ(User::ToJson(), before);

    CheatManager::SetEventMode(3);
    EXPECT_EQ(world.eventNo, 3);
}

// The close and open cheats do not switch the phase themselves. They shift the pass clock until
// one second of the phase is left, and the phase then ends by time passing.
TEST_F(CheatManagerTest, EventClockCheatsJumpToTheEdgeOfEachPhaseAndMoveTheEventWorldsLeaveStamp) {
    Dev();
    // One event slot of 100 s open and 200 s closed, starting now.
    progressTables->baseTs = TimeMan::NowJs();
    progressTables->eventTerms = {{100, 200}};
    progressTables->eventWorlds = {{1, "World_1000_1"}};
    progressTables->worlds["World_1000_1"] = WorldType::GoldMine;
    UserData::EventPass& pass = Data().pass()->eventPass;
    // This local name hides the fixture's own clock, which is why the time is advanced through
    // this->clock further down.
    UserData::PassTime& clock = pass.passTime;
    ASSERT_EQ(clock.GetState(), PassState::Opened);

    CheatManager::OpenEventPass();  // only from the closed phase
    // The pass is in its open phase here, so the call must leave the offset at 0.
    EXPECT_EQ(clock.cheatOffset, 0);
    CheatManager::CloseEventPass();
    EXPECT_EQ(clock.GetOpenLeftTime(), 1);
    EXPECT_EQ(clock.GetState(), PassState::Opened);
    // Two seconds go past the single second left, which puts the pass one second into its closed
    // phase.
    this->clock->Advance(platform::TimeSpan::FromSeconds(2));
    ASSERT_EQ(clock.GetState(), PassState::Closed);
    CheatManager::OpenEventPass();
    EXPECT_EQ(clock.GetCloseLeftTime(), 1);

    // Without an event world kept the clock still moves, and no leave stamp does.
    UserData::World::Data& eventWorld = *Data().world()->eventData;
    // The offset is no longer 0 after the two jumps, so the hour is checked as a difference: 1 h =
    // 3,600,000 ms on top of what is there.
    const int64_t offset = clock.cheatOffset;
    CheatManager::EventModeTimeSpand(1);
    EXPECT_EQ(clock.cheatOffset, offset + 3'600'000);
    EXPECT_EQ(eventWorld.offTime->offTs(), 0);

    eventWorld.wKey = "World_1000_1";
    // A stamp other than 0 is needed to see it move. Spending two hours takes 7,200,000 ms off it,
    // leaving 2,800,000, so the event world looks as if it had been left two hours earlier.
    eventWorld.offTime->offTs(10'000'000);
    CheatManager::EventModeTimeSpand(2);
    EXPECT_EQ(eventWorld.offTime->offTs(), 10'000'000 - 7'200'000);
    CheatManager::EventOffTimeSetNow();
    // An exact match requires that the clock stands still between the cheat and this second
    // reading of the time.
    EXPECT_EQ(eventWorld.offTime->offTs(), TimeMan::NowJs());

    CheatManager::EventCheatTimeClear();
    EXPECT_EQ(clock.cheatOffset, 0);

    // The level goes 1 + 3 = 4 and must survive the reward reset, which removes the reward entry
    // but not the progress that earned it.
    pass.lv = 1;
    pass.dPet.Set("EventPass_1", "Reward_Pet_1", EventRewardType::Normal);
    CheatManager::EventMilestoneLvUp(3);
    CheatManager::EventRewardReset();
    EXPECT_EQ(pass.lv, 4);
    EXPECT_FALSE(pass.dPet.Contain("EventPass_1", EventRewardType::Normal));
}

// The movie settings hold the request as text. A command writes the language preference or the
// background preview only when that text names something the recording offers, and otherwise
// leaves the last good value standing.
TEST_F(CheatManagerTest, RecordingCommandsSetTheLanguageAndBackgroundTheyName) {
    MovieConfig& movie = *MovieConfig::Instance();
    platform::Preferences& prefs = platform::Preferences::Shared();
    prefs.DeleteKey("Lang");
    movie.lang = "Korean";
    MovieCommands::OnChangeLang();  // cheats off: nothing
    EXPECT_FALSE(prefs.HasKey("Lang"));

    Dev();
    MovieCommands::OnChangeLang();
    EXPECT_EQ(prefs.GetInt("Lang"), static_cast<int>(SystemLanguage::Korean));
    movie.lang = "Russian";  // a language, but not one the recording offers
    MovieCommands::OnChangeLang();
    EXPECT_EQ(prefs.GetInt("Lang"), static_cast<int>(SystemLanguage::Korean));
    // The last language on the recording's own list. NextLang has to update the text in the
    // settings as well as the saved preference, so that the following step starts from the new
    // language.
    movie.lang = "Spanish";
    MovieCommands::NextLang();  // wraps to the first
    EXPECT_EQ(movie.lang, "English");
    EXPECT_EQ(prefs.GetInt("Lang"), static_cast<int>(SystemLanguage::English));
    prefs.DeleteKey("Lang");
    prefs.Save();

    movie.bgPreview = "Dismantle_Bg_01";
    // dismantleBG is the requested name and bgPreview the one in effect. An unknown request leaves
    // the preview as it was.
    movie.dismantleBG = "Dismantle_Bg_Nowhere";
    MovieCommands::OnBgChanged();
    EXPECT_EQ(movie.bgPreview, "Dismantle_Bg_01");
    movie.dismantleBG = "Dismantle_Bg_Event_03";
    MovieCommands::NextBg();  // wraps to the first
    EXPECT_EQ(movie.dismantleBG, "Dismantle_Bg_01");
    movie.dismantleBG = "Dismantle_Bg_04";
    MovieCommands::OnBgChanged();
    EXPECT_EQ(movie.bgPreview, "Dismantle_Bg_04");
}

// Zero is a valid speed that stops game time, while a negative one is refused and the speed in
// force stays.
TEST_F(CheatManagerTest, GameSpeedFreezesAtZeroAndRefusesNegatives) {
    Dev();
    CheatManager::SetGameSpeed(0.0f);
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    // Four frames of 0.25 s make one second of real time, yet scaled time must stay at exactly 0.
    engine->StepFrames(4, 0.25);
    EXPECT_EQ(platform::Time::time(), 0.0f);
    CheatManager::SetGameSpeed(-2.0f);
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    // The slot carries a whole number, which arrives as the speed 4.0.
    UI::UISlotCheat::Run(CheatKind::GameSpeed, 4);
    EXPECT_EQ(platform::Time::timeScale(), 4.0f);
}

// Runs slots with cheats on and checks that the kind picks the command and the slot's number is
// passed to it as the amount.
TEST_F(CheatManagerTest, SlotsRunTheirKindsWithTheirValues) {
    Dev();
    UserData::Asset& asset = *Data().asset();
    // Amounts are compared with what was there before, so the check does not depend on what a new
    // save starts with.
    const int hammers = asset.Get(AssetKind::GoldHammer);
    // The layout's defaults: 100 golden hammers.
    platform::GameObject::CreateWith<platform::RectTransform>("UISlotCheat")->AddComponent<UI::UISlotCheat>()->OnBtnCheat();
    EXPECT_EQ(asset.Get(AssetKind::GoldHammer), hammers + 100);

    const int tickets = asset.Get(AssetKind::EventSpecialGachaTicket);
    UI::UISlotCheat::Run(CheatKind::AddAllGachaTicket, 7);
    EXPECT_EQ(asset.Get(AssetKind::EventSpecialGachaTicket), tickets + 7);

    // Starting from 3 shows that the command takes away every card, not one, although the slot's
    // value is 0.
    asset.Set(AssetKind::RushCard, 3);
    UI::UISlotCheat::Run(CheatKind::RemoveRushCard, 0);
    EXPECT_EQ(asset.Get(AssetKind::RushCard), 0);

    // The largest money there is, twice, stays the largest rather than wrapping round.
    UI::UISlotCheat::Run(CheatKind::AddManyMoney, 0);
    UI::UISlotCheat::Run(CheatKind::AddManyMoney, 0);
    // A sum that wrapped round would fall below the amount added, so a lower bound is enough to
    // catch it.
    EXPECT_GE(Data().bigset()->Get(BigsetKind::Money), CheatManager::ManyMoney());

    const std::string before = User::ToJson();
    // These kinds do nothing even with cheats on, and the amount of 100 must not leak into any
    // record.
    for (CheatKind nothing : {CheatKind::None, CheatKind::AddGold, CheatKind::AddManyGold})
        UI::UISlotCheat::Run(nothing, 100);
    EXPECT_EQ(User::ToJson(), before);
}

}  // namespace
