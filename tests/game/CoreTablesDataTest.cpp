/*
 * Holds the game's table data against what the program expects of it: hand-kept key lists must
 * resolve, and keys found inside table cells must lead to rows. Typed lookups go through
 * TableAccess, while AllCells reads the raw sheets, so columns can be searched without knowing
 * their types. Misses are recorded with EXPECT or gathered in a set and reported at the end, so
 * that one run shows the gaps together. ASSERT stands where the rest of a test would mean nothing
 * or read through null.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Tessary/table/ITable.h"
#include "Tessary/table/TableAssetLoader.h"
#include "flow/AppSettings.h"
#include "platform/engine/LogCapture.h"
#include "support/FreshEngineTest.h"
#include "tables/Define.h"
#include "tables/Sound.h"
#include "tables/TableDefineData.h"
#include "tables/TableLocalizeData.h"
#include "tables/TableSoundData.h"
#include "tables/TableSpineData.h"
#include "tables/TableTessaryLocalizationData.h"
#include "tables/TessaryLocalize.h"
#include "tables/generated/TableAccess.h"
#include "tables/generated/TableDefine.h"
#include "tables/generated/TableLocalize.h"
#include "tables/generated/TableSound.h"
#include "tables/generated/TableSpine.h"
#include "tables/generated/TableTessaryLocalization.h"
#include "tables/generated/TessaryTableAccess.h"

using platform::LogLevel;
using Tessary::Table::TableAccess;
using Tessary::Table::TessaryTableAccess;

namespace {

// The constants, texts and sounds the code names.
// clang-format off
const char* const DEFINE_KEYS[] = {
    "DISMANTLE_TOUCH_ATK", "DISMANTLE_TOUCH_ATKRATE", "DISMANTLE_DPS_TIME", "START_MONEY",
    "SALE_TRUCK_MAX_LOAD_DURATION", "SALE_TRUCK_MAX_LOAD_COUNT", "SALE_TRUCK_STARTTIME", "SALE_TRUCK_ARRIVETIME",
    "CRITICAL_DMGRATE", "FACTORY_HEIGHT_Y", "MANAGER_ACTION_TERM", "MANAGER_ATTACKSPD_RANGE", "BIGSALE_PROFIT_RATE",
    "MINIGAME_PLAYTIME", "MINIGAME_PLAYTIME_END_OFFSET", "MINIGAME_GOLDNUT_PERJUNK", "MINIGAME_TOUCHATK",
    "MINIGAME_TOUCHATK_INCREASE", "MINIGAME_JUNKHP", "MINIGAME_JUNKHP_INCREASE", "EVENT_OPEN_TIME",
    "EVENT_CLOSE_TIME", "OFFLINEREWARD_MAIN_MAXTIME", "OFFLINEREWARD_EVENT_MAXTIME", "OFFLINEREWARD_MIN_TIME",
    "OFFLINEREWARD_NOAUTO_MIN", "OFFLINEREWARD_SCRAP_MIN", "OFFLINEREWARD_AD_RATIO", "OFFLINEREWARD_AD_DOUBLEMINTIME",
    "EVENT_BALLDROP_TIME", "EVENT_BALL_SPEED", "ADS_GOLDNUT_REWARD_VALUE", "ADS_BOOSTER_TIME", "ADS_BOOSTER_MAXTIME",
    "ADS_BOOSTER_PROFITRATE", "ADS_QUESTREWARD_IMPRESSIONRATE", "ADS_QUESTREWARD_MINRATE", "ADS_QUESTREWARD_MAXRATE",
    "ADS_E_QUESTREWARD_IMPRESSIONRATE", "ADS_E_QUESTREWARD_MINRATE", "ADS_E_QUESTREWARD_MAXRATE",
    "ADS_DRONE_MOVETIME", "ADS_DRONE_INTERVAL", "MANAGERINFO_ACTION_TERM", "CLOUD_LOAD_COOLTIME",
    "ADS_ETC_EVENTQUESTBALLBONUS", "REVIEW_APPEAR_WORLD1", "REVIEW_APPEAR_WORLD2", "REVIEW_APPEAR_WORLD3",
    "GACHA_MULTIPLE_COUNT", "BOSSJUNK_RATE", "BOSSJUNK_APPEARCONDITION_COUNT", "LABPOINT_PER_GEM",
    "BURNING_EFFECT_RATE", "BURNING_TIME_RATE", "RESEARCH_TIME_LEGEND", "RESEARCH_TIME_EPIC", "RESEARCH_TIME_RARE",
    "RESEARCH_TIME_LEVEL", "RESEARCH_TIME_MAX", "RESEARCH_INSTANT_10M", "RESEARCH_INSTANT_1H",
    "RESEARCH_INSTANT_1DAY", "RESEARCH_INSTANT_ETC", "EXPERIMENT_LABPOINT_PRODUCE", "EXPERIMENT_LABPOINT_INTERVAL",
    "EXPERIMENT_LABPOINT_MAX", "EXPERIMENT_DEFAULTTIME", "EASYBUY_DIVISION_TIME", "EASYBUY_MULTIPLE_GEM",
    "EASYBUY_MAXGEM", "EASYBUY_MINGEM", "EASYBUY_MAINMANUPASSETTYPE", "EASYBUY_EVENTMANUPASSETTYPE",
    "RUSH_MANAGERSLOT_1", "RUSH_MANAGERSLOT_2", "RUSH_MANAGERSLOT_3", "RUSH_MANAGERSLOT_4", "RUSH_MANAGERSLOT_5",
    "RUSH_CARDBUY1", "RUSH_CARDBUY2", "RUSH_CARD_MAX", "RUSH_CARD_INTERVAL", "RUSH_GOLD_BATTLETIME", "RUSH_GOLD_ATK",
    "RUSH_GOLD_JUNKHPINC", "RUSH_GOLD_MAXLV", "ENDING_REWARD_GEM", "PACKAGE_DISCOUNT_DURATION",
    "PACKAGE_DISCOUNT_CONDITIONALTERM", "PETCOIN_DUPLICATION_EXCHANGE", "EVENT_CYCLE_BASETIME", "EVENT_CYCLE_VERSION",
};

// Kept by hand, with nothing that ties it to the calling code. A key newly used in code must be
// added here, or it is checked only if some table cell happens to name it.
const char* const CODE_TEXT_KEYS[] = {
    "Lo_AD_NotReady", "Lo_Ask_EasyBuy", "Lo_Ask_EasyBuy_lvup", "Lo_Ask_EmptyManagerSlot", "Lo_Ask_PurchaseLab",
    "Lo_Ask_QuitGame", "Lo_Auo_Placement", "Lo_BestRecord", "Lo_Booster_3", "Lo_Booster_ExplainDiamondEvent",
    "Lo_Booster_ExplainEvent", "Lo_Booster_ExplainGalaxyEvent", "Lo_Booster_ExplainMain", "Lo_Cloud_AskLoad",
    "Lo_Cloud_LoadSuccess", "Lo_Cloud_NoSaveData", "Lo_Cloud_SaveSuccess", "Lo_Cloud_SaveWarning",
    "Lo_Common_BuyComplete", "Lo_Common_BuyPossible", "Lo_Common_ConfirmBuy", "Lo_Common_Dec", "Lo_Common_Level",
    "Lo_Common_Off", "Lo_Common_On", "Lo_Common_ToBeUpdated", "Lo_Common_World", "Lo_CurrentRank", "Lo_DailyBuyLimit",
    "Lo_EventDesc_DiaMine", "Lo_EventDesc_Galaxy", "Lo_EventDesc_GoldMine", "Lo_EventPass_Reward_Offline",
    "Lo_Event_Close", "Lo_Event_EndTime", "Lo_Event_Level", "Lo_Event_Preparing", "Lo_Event_RemainingTime",
    "Lo_Experiment", "Lo_FactoryEffect_X2", "Lo_FactoryEffect_X3", "Lo_Free", "Lo_GameName",
    "Lo_GameService_LoginFail", "Lo_GameService_LoginSuccess", "Lo_GameService_LogoutFail",
    "Lo_GameService_LogoutSucess", "Lo_GoldRushPass_1", "Lo_GoldRushPass_4", "Lo_Info_Event", "Lo_Info_GoldRush",
    "Lo_Internet_NotConnected", "Lo_Lab", "Lo_Laboratory_AskCompleteImmediately", "Lo_Laboratory_AskPurhaseResPoint",
    "Lo_Laboratory_ReductionResTime", "Lo_Laboratory_ResearchCompletion", "Lo_Laboratory_TotalResearchLv", "Lo_Level",
    "Lo_LevelPass_0", "Lo_LevelPass_3", "Lo_LevelPass_4", "Lo_NewDiscovery", "Lo_NextRank", "Lo_Noti_Pet",
    "Lo_OfflineReward_1", "Lo_Pachinko_Touch", "Lo_Participant", "Lo_PushNotification_D10", "Lo_PushNotification_D14",
    "Lo_PushNotification_D3", "Lo_PushNotification_D7", "Lo_PushNotification_EventDone",
    "Lo_PushNotification_EventOpen", "Lo_PushNotification_Experiment", "Lo_PushNotification_Lab",
    "Lo_PushNotification_RewardFullEvent", "Lo_PushNotification_RewardFullMain", "Lo_PushNotification_RushCard",
    "Lo_Quest_NeedToComplete", "Lo_RemoveAd", "Lo_Restore_Fail", "Lo_Restore_Success", "Lo_Reward_QuestBallBonus",
    "Lo_RushManagerSlot", "Lo_Sale", "Lo_Shop_BuyLater", "Lo_Shop_Common_BuyLimit", "Lo_Shop_Refresh", "Lo_Start",
    "Lo_Stat_Atk", "Lo_Tabs_2", "Lo_Time_Day", "Lo_Time_Hour", "Lo_Time_LeftTime", "Lo_Time_Minute", "Lo_Time_Second",
    "Lo_Toast_BuyLevelPass", "Lo_Toast_EventWating", "Lo_Toast_FullManagers", "Lo_Toast_GemLack", "Lo_Toast_GoldLack",
    "Lo_Toast_LabManagerAssign", "Lo_Toast_LockStory", "Lo_Toast_ManagerAlreadyPlaced", "Lo_Toast_MarbleLack",
    "Lo_Toast_MoneyLack", "Lo_Toast_NoManager", "Lo_Toast_NotFound", "Lo_Toast_ReachMaxLv",
    "Lo_Toast_ReserchComplete", "Lo_Toast_SaveFailed", "Lo_Toast_WealthLack", "Lo_TopRank", "Lo_UI_AskyBuyFactory",
    "Lo_UI_AskyBuyManagerSlot", "Lo_UI_AskyBuyStaffSlot", "Lo_UI_Auto", "Lo_UI_Dismantle", "Lo_UI_DuplicateCoupon",
    "Lo_UI_GetReward", "Lo_UI_Line", "Lo_UI_LvDot", "Lo_UI_LvUP", "Lo_UI_Max", "Lo_UI_MaxLv_1", "Lo_UI_Multiple",
    "Lo_UI_Multiple_Purchase", "Lo_UI_Multiple_Value", "Lo_UI_NeedMagerLV", "Lo_UI_Noapplication",
    "Lo_UI_NotEnoughPackerMoney", "Lo_UI_Pachinko", "Lo_UI_Pet", "Lo_UI_Plus", "Lo_UI_Produce", "Lo_UI_Purchase",
    "Lo_UI_ReceiveCouponReward", "Lo_UI_Reward", "Lo_UI_Sale", "Lo_UI_UnAutoLvup", "Lo_UI_Unlock", "Lo_UI_UnlockLV_1",
    "Lo_UI_UntilFree", "Lo_UI_Version", "Lo_UI_WrongCoupon", "Lo_UI_application", "Lo_World_Ending",
    "Lo_Laboratory_LackResPoint", "Lo_UI_Manufacture", "Lo_Manufacture_Name_1", "Lo_Manufacture_Name_2",
    "Lo_Manufacture_Name_3", "Lo_Manufacture_Name_4", "Lo_Manufacture_Name_5", "Lo_Manufacture_Name_6",
    "Lo_Manufacture_Name_7",
};

// A key here needs only a row of its own; the mixer, volume and clip file behind it are checked by
// the loop over the whole sound table in the same test.
const char* const CODE_SOUND_KEYS[] = {
    "Sound_BGM_DiamondMine", "Sound_BGM_Galaxy", "Sound_BGM_GoldMine", "Sound_BGM_GoldRushBattle",
    "Sound_BGM_GoldRushLobby", "Sound_BGM_MiniGame", "Sound_BGM_Pachinko", "Sound_BGM_Story", "Sound_BGM_WorldMain",
    "Sound_Sfx_Button_Common", "Sound_Sfx_Drone_Appear", "Sound_Sfx_Drone_Idle", "Sound_Sfx_Factory_Evolution",
    "Sound_Sfx_Factory_LvUp", "Sound_Sfx_Manager_LvUp", "Sound_Sfx_Minigame_CountDown",
    "Sound_Sfx_Minigame_CountDownStart", "Sound_Sfx_Minigame_End", "Sound_Sfx_Minigame_GetNut",
    "Sound_Sfx_Minigame_Perfect", "Sound_Sfx_Pachinko_Goal", "Sound_Sfx_Pachinko_SpawnBall", "Sound_Sfx_Popup_Close",
    "Sound_Sfx_Popup_Open", "Sound_Sfx_ProductFind_Scroll", "Sound_Sfx_Product_Upgrade", "Sound_Sfx_Profit_LvUp",
    "Sound_Sfx_Research_Equip", "Sound_Sfx_Research_Find", "Sound_Sfx_Research_ManagerOn", "Sound_Sfx_Reward_Appear",
    "Sound_Sfx_Reward_BoxResultEach", "Sound_Sfx_Reward_BoxSpit", "Sound_Sfx_Reward_Burst", "Sound_Sfx_Reward_Common",
    "Sound_Sfx_Reward_Gem", "Sound_Sfx_Reward_Gold", "Sound_Sfx_Reward_Hammer", "Sound_Sfx_Reward_Money",
    "Sound_Sfx_Sale_DepartTruck", "Sound_Sfx_Sale_PackageLoaded", "Sound_Sfx_Sale_PackerMoneyUp",
    "Sound_Sfx_Story_PopBalloon", "Sound_Sfx_Touch_Object", "Sound_Sfx_WorldMap_ManAppear",
    "Sound_Sfx_WorldMap_ManDisappear",
};

// Constants that are read as whole numbers, where a fraction would be cut off: 12.9 would act as
// 12. Each key must stand in DEFINE_KEYS too, because the whole-number loop passes over a row it
// cannot find and leaves that failure to the loop before it.
const char* const WHOLE_DEFINE_KEYS[] = {
    "SALE_TRUCK_MAX_LOAD_COUNT", "MINIGAME_GOLDNUT_PERJUNK", "EVENT_OPEN_TIME", "EVENT_CLOSE_TIME",
    "OFFLINEREWARD_MAIN_MAXTIME", "OFFLINEREWARD_EVENT_MAXTIME", "OFFLINEREWARD_MIN_TIME", "OFFLINEREWARD_AD_RATIO",
    "OFFLINEREWARD_AD_DOUBLEMINTIME", "ADS_GOLDNUT_REWARD_VALUE", "ADS_BOOSTER_TIME", "ADS_BOOSTER_MAXTIME",
    "ADS_QUESTREWARD_MINRATE", "ADS_QUESTREWARD_MAXRATE", "ADS_E_QUESTREWARD_MINRATE", "ADS_E_QUESTREWARD_MAXRATE",
    "ADS_ETC_EVENTQUESTBALLBONUS", "GACHA_MULTIPLE_COUNT", "BOSSJUNK_RATE", "BOSSJUNK_APPEARCONDITION_COUNT",
    "LABPOINT_PER_GEM", "RESEARCH_INSTANT_10M", "RESEARCH_INSTANT_1H", "EXPERIMENT_LABPOINT_PRODUCE",
    "EXPERIMENT_LABPOINT_INTERVAL", "EXPERIMENT_LABPOINT_MAX", "EXPERIMENT_DEFAULTTIME", "EASYBUY_MAXGEM",
    "EASYBUY_MINGEM", "RUSH_MANAGERSLOT_1", "RUSH_MANAGERSLOT_2", "RUSH_MANAGERSLOT_3", "RUSH_MANAGERSLOT_4",
    "RUSH_MANAGERSLOT_5", "RUSH_CARDBUY1", "RUSH_CARDBUY2", "RUSH_CARD_MAX", "RUSH_CARD_INTERVAL", "RUSH_GOLD_MAXLV",
    "ENDING_REWARD_GEM", "PACKAGE_DISCOUNT_DURATION", "PACKAGE_DISCOUNT_CONDITIONALTERM",
    "PETCOIN_DUPLICATION_EXCHANGE", "EVENT_CYCLE_VERSION",
};
// clang-format on

// Reads the game's own table assets, as the program does.
class CoreTablesDataTest : public testsupport::FreshEngineTest {
protected:
    // Every cell text of every game table, list cells split at their commas, with where it stands.
    struct Cell {
        // One item between commas, blanks included; a cell without a comma is a single item.
        std::string text;
        // Table, row key and column, in the form "TableWorld World_1_2.column". It goes into the
        // failure text so that the cell can be found.
        std::string where;
    };
    // Walks the tables by name and reads each asset as plain text, so a new table or column is
    // covered as soon as GetAllTables lists its table. The list is built anew on each call and
    // owns its strings, so nothing in it points into a sheet.
    static std::vector<Cell> AllCells() {
        std::vector<Cell> cells;
        for (const auto& [name, get] : TableAccess::GetAllTables()) {
            const auto sheet = Tessary::Table::TableAssetLoader::ReadAsset(name);
            // A name without a readable asset adds no cells and no failure; callers judge only
            // what was read.
            if (!sheet) continue;
            for (const auto& row : sheet->rows) {
                // Column 0 holds the row key, so the cells proper start at 1. Both bounds are
                // needed: a row shorter than the header would be read past its end, and one longer
                // than it has no field name for the extra cells.
                for (size_t c = 1; c < row.datas.size() && c < sheet->fieldInfos.size(); ++c) {
                    // Reading datas[0] is in range here, since the loop body runs only for rows
                    // with at least two cells.
                    const std::string where = std::string(name) + " " + row.datas[0] + "." + sheet->fieldInfos[c].name;
                    // Splitting "Lo_A,Lo_B" gives two items, and "a,,b" gives three with an empty
                    // one in the middle. An empty cell gives none, and a comma at the very end
                    // adds nothing.
                    std::stringstream items(row.datas[c]);
                    std::string item;
                    while (std::getline(items, item, ',')) cells.push_back({item, where});
                }
            }
        }
        return cells;
    }
};

TEST_F(CoreTablesDataTest, TheCoreTablesLoadWithoutAComplaint) {
    // The capture has to be open before the first getter runs, or messages logged while a table
    // loads would not be counted.
    platform::LogCapture log;
    // ASSERT ends the test at the first null table, so the log counts below are judged only when
    // all five getters have answered.
    ASSERT_NE(TableAccess::GetTableDefine(), nullptr);
    ASSERT_NE(TableAccess::GetTableLocalize(), nullptr);
    ASSERT_NE(TableAccess::GetTableSound(), nullptr);
    ASSERT_NE(TableAccess::GetTableSpine(), nullptr);
    ASSERT_NE(TessaryTableAccess::GetTableTessaryLocalization(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(CoreTablesDataTest, EveryConstantTheCodeReadsIsAuthoredAsItIsRead) {
    // EXPECT lets the loop go on after a miss, so one run names every absent constant.
    for (const char* key : DEFINE_KEYS) EXPECT_NE(TableAccess::GetTableDefineData(key), nullptr) << key;
    for (const char* key : WHOLE_DEFINE_KEYS) {
        const auto* row = TableAccess::GetTableDefineData(key);
        // A missing row has already failed in the loop above; the guard only keeps the comparison
        // from reading through null.
        if (row != nullptr) {
            // trunc drops the fraction, so 12 equals itself and passes, while 12.5 is compared
            // with 12 and fails.
            EXPECT_EQ(row->value(), std::trunc(row->value())) << key << " is read as a whole number";
        }
    }
    for (const char* key : {"ADS_QUESTREWARD_IMPRESSIONRATE", "ADS_E_QUESTREWARD_IMPRESSIONRATE"}) {
        const float rate = Tables::Define::GetNumber(key);
        // Both ends are allowed: 0 and 1 pass, 1.01 does not. A rate authored as a percentage,
        // such as 30, fails here too.
        EXPECT_TRUE(rate >= 0.0f && rate <= 1.0f) << key;
    }
    // Opened only now, so that errors logged by the lookups above do not count against the base
    // time.
    platform::LogCapture log;
    // A text that cannot be read as a date answers 0 and logs an error, so the two checks together
    // mean that the authored time was understood.
    EXPECT_GT(Tables::Define::GetEventCycleBaseTs(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(CoreTablesDataTest, TheReviewWorldsAreWorlds) {
    // Stays null when no table is called TableWorld; the keys are then checked by their prefix
    // alone.
    Tessary::Table::ITable* worlds = nullptr;
    for (const auto& [name, get] : TableAccess::GetAllTables()) {
        // The string_view makes this a comparison of characters, where two plain C strings would
        // be compared by address. Only the matching getter is called.
        if (std::string_view(name) == "TableWorld") worlds = get();
    }
    for (const std::string& key : Tables::Define::GetReviewWorlds()) {
        // A review world without a row comes back as an empty string, which lacks the prefix and
        // fails here.
        EXPECT_TRUE(key.starts_with("World_")) << key;
        if (worlds != nullptr) {
            EXPECT_NE(worlds->GetITableData(key), nullptr) << key;
        }
    }
}

TEST_F(CoreTablesDataTest, EveryTextKeyTheCodeOrATableNamesHasItsText) {
    for (const char* key : CODE_TEXT_KEYS) EXPECT_NE(TableAccess::GetTableLocalizeData(key), nullptr) << key;
    // The set sorts the misses and folds repeats: a key listed twice in one cell shows once, while
    // the same key in two cells shows twice, because the place is part of the text.
    std::set<std::string> missing;
    for (const Cell& cell : AllCells()) {
        // The prefix alone marks an item as a text key, so numbers and other contents are skipped
        // without a lookup.
        if (cell.text.starts_with("Lo_") && TableAccess::GetTableLocalizeData(cell.text) == nullptr) {
            missing.insert(cell.text + " (" + cell.where + ")");
        }
    }
    // ADD_FAILURE records a failure without stopping, so each miss gets its own message.
    for (const std::string& m : missing) ADD_FAILURE() << "no text for " << m;
}

TEST_F(CoreTablesDataTest, EveryOfferedLanguageIsCompleteInBothTextTables) {
    const auto languages = AppSettings::GetSupportedLanguages();
    // An empty list would let the loop below pass without looking at a single text.
    ASSERT_FALSE(languages.empty());
    for (const auto language : languages) {
        for (const auto& [key, row] : TableAccess::GetTableLocalize()->tableDatas()) {
            // Each row is tested once per language, so a text missing in two languages gives two
            // failures.
            EXPECT_FALSE(Tessary::Table::TessaryLocalize::Column(row, language).empty())
                << key << " has no text in " << platform::SystemLanguageName(language);
        }
    }
    // The framework's screens read English unless the context says otherwise; Korean is complete as well.
    const auto& framework = TessaryTableAccess::GetTableTessaryLocalization()->tableDatas();
    // Each pair is a group and its number of texts, numbered from 1001 without gaps: "Terms" with
    // 4 stands for TessaryLocalization_Terms_1001 to TessaryLocalization_Terms_1004. The pairs
    // give 56 keys, and the four toasts below bring the set to 60.
    const std::pair<const char*, int> groups[] = {
        {"Language", 8}, {"UICommon", 10}, {"Attendance", 1}, {"Terms", 4},    {"Alert", 1},
        {"Review", 4},   {"IDFA", 5},      {"Setting", 17},   {"SaveLoad", 5}, {"LanguagePopup", 1}};
    std::set<std::string> expected;
    for (const auto& [group, count] : groups) {
        for (int n = 1001; n < 1001 + count; ++n)
            expected.insert("TessaryLocalization_" + std::string(group) + "_" + std::to_string(n));
    }
    // The toasts count from 1 rather than 1001, so they cannot go through the loop above.
    for (int n = 1; n <= 4; ++n) expected.insert("TessaryLocalization_Toast_" + std::to_string(n));
    std::set<std::string> keys;
    for (const auto& [key, row] : framework) {
        keys.insert(key);
        EXPECT_FALSE(row.en().empty()) << key;
        EXPECT_FALSE(row.ko().empty()) << key;
    }
    // Comparing whole sets fails on an extra key as well as on a missing one, so adding a
    // framework text means raising its group's count above.
    EXPECT_EQ(keys, expected);
}

TEST_F(CoreTablesDataTest, EverySoundTheCodePlaysAndEveryGroupHasRows) {
    for (const char* key : CODE_SOUND_KEYS) EXPECT_NE(TableAccess::GetTableSoundData(key), nullptr) << key;
    for (const char* group :
         {Tables::Sound::GROUP_JUNK_TOUCH, Tables::Sound::GROUP_JUNK_HIT, Tables::Sound::GROUP_MAN_WALK}) {
        // A group with a single row would still resolve, but it fails here: at least two rows are
        // asked of each.
        EXPECT_GE(Tables::Sound::GetGroups(group).size(), 2u) << group;
    }
    for (const auto& [key, row] : TableAccess::GetTableSound()->tableDatas()) {
        EXPECT_TRUE(row.mixer() == "Bgm" || row.mixer() == "Sfx") << key;
        EXPECT_GT(row.overlapMax(), 0) << key;
        // Zero is refused as well as anything above 1, so a row that would play silently fails.
        EXPECT_TRUE(row.volume() > 0.0f && row.volume() <= 1.0f) << key;
        // A row with path "A" and resource "b" needs Sound/Clips/A/b.wav under the data directory.
        // The row's path must be relative, because joining an absolute one would discard
        // everything to its left.
        const std::filesystem::path clip = std::filesystem::path(SCRAPLINE_SOURCE_DATA_DIR) / "Sound" / "Clips" /
                                           row.path() / (row.resource() + ".wav");
        EXPECT_TRUE(std::filesystem::exists(clip)) << key << ": no clip " << clip;
    }
}

TEST_F(CoreTablesDataTest, EverySoundAndSkeletonATableNamesHasItsRow) {
    std::set<std::string> missing;
    for (const Cell& cell : AllCells()) {
        // Two full prefixes are used rather than "Sound_" alone, so a cell that merely starts with
        // that word is not taken for a sound key.
        const bool sound = cell.text.starts_with("Sound_BGM_") || cell.text.starts_with("Sound_Sfx_");
        // The prefix test comes first, so the table is asked only about items that look like sound
        // keys.
        if (sound && TableAccess::GetTableSoundData(cell.text) == nullptr)
            missing.insert(cell.text + " (" + cell.where + ")");
        // No item can match both this prefix and the sound ones, so each is reported at most once
        // per place.
        if (cell.text.starts_with("Spine_") && TableAccess::GetTableSpineData(cell.text) == nullptr) {
            missing.insert(cell.text + " (" + cell.where + ")");
        }
    }
    for (const std::string& m : missing) ADD_FAILURE() << "no row for " << m;
    // Goes over the rows themselves, whether or not a cell names them.
    for (const auto& [key, row] : TableAccess::GetTableSpine()->tableDatas()) {
        EXPECT_FALSE(row.idle().empty()) << key;
        EXPECT_FALSE(row.spineSkinNames().empty()) << key;
    }
}

}  // namespace
