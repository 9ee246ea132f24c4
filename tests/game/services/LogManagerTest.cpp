/*
 * Sends events through LogManager and reads back what reached the analytics, social and
 * attribution sinks, which all write JSON lines to one record file. An event that is sent gives
 * three lines; if the user properties are marked dirty, fifteen property lines come before them
 * and the mark is cleared. Tests therefore call ClearProperties first when they want to see the
 * event alone. Take empties the file as it reads, so each call returns what was recorded since the
 * previous one, and Attributed boils that down to one short text per event.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/SDK/FacebookManager.h"
#include "Tessary/SDK/FirebaseManager.h"
#include "flow/FlowNeighbours.h"
#include "modes/GameSetup.h"
#include "flow/IPachinkoPlayData.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogCapture.h"
#include "platform/sdk/AnalyticsRecord.h"
#include "rules/IQuestCompleteLog.h"
#include "rules/RewardNeighbours.h"
#include "services/AppsFlyerManager.h"
#include "services/LogManager.h"
#include "services/LogParameter.h"
#include "support/FakeRecordNeighbours.h"
#include "support/TableFixtures.h"
#include "support/TempHome.h"
#include "tables/generated/TableLogEvent.h"
#include "userdata/Asset.h"
#include "userdata/IRecordLog.h"
#include "userdata/PlayInfo.h"
#include "userdata/RecordNeighbours.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/UserInfo.h"

namespace {

using Json = nlohmann::ordered_json;
using Lines = std::vector<std::string>;

// Reports a board in play for as long as it is registered with FlowNeighbours.
struct PachinkoInPlay : IPachinkoPlayData {
    void Init() override {}
    bool isPlaying() const override { return true; }
};

class LogManagerTest : public testsupport::RecordTest {
protected:
    // The temporary home is in place before User::Init and User::Open run, so the user data and
    // the record file belong to this test.
    void SetUp() override {
        RecordTest::SetUp();
        home = std::make_unique<testsupport::TempHome>();
        // With this switch off LogManager sends nothing, so the tests need it on by default.
        GameConfig::Instance()->EnableLogEvent = true;
        User::Init();
        User::Open();
        // The three wrappers exist, as after the title's start-up steps.
        (void)Tessary::FirebaseManager::Instance();
        (void)Tessary::FacebookManager::Instance();
        AppsFlyerManager::Initialize("");
    }
    void TearDown() override {
        // The home goes first and the base class is torn down last, the reverse of SetUp.
        home.reset();
        RecordTest::TearDown();
    }

    // Everything recorded since the last call, one JSON object a line.
    std::vector<Json> Take() {
        // Pushes out what is still buffered; without it the last records could be missing from the
        // file.
        platform::AnalyticsRecord::Flush();
        const auto path = platform::Application::persistentDataPath() / platform::AnalyticsRecord::FILE_NAME;
        std::vector<Json> out;
        {
            // The inner block closes the stream before the file is removed. If nothing was
            // recorded there is no file, the loop does not run and the result is empty.
            std::ifstream in(path);
            for (std::string line; std::getline(in, line);) out.push_back(Json::parse(line));
        }
        // Removing the file is what makes the next call start from nothing; a missing file is no
        // error here.
        std::filesystem::remove(path);
        return out;
    }
    // The attribution sink's view: "name|key=value,..." per event, or nothing.
    Lines Attributed() {
        Lines out;
        for (const Json& line : Take()) {
            if (line["sink"] != "attribution") continue;
            std::string text = line["name"].get<std::string>() + "|";
            bool first = true;
            // The JSON type keeps insertion order, so the text lists the parameters in the order
            // they were added. Reading a value as a string throws if the sink wrote a number.
            for (const auto& [key, value] : line["values"].items()) {
                // The comma goes before each pair but the first, giving "a=1,b=2" with none at the
                // end.
                text += (first ? "" : ",") + key + "=" + value.get<std::string>();
                first = false;
            }
            out.push_back(text);
        }
        return out;
    }
    void ClearProperties() {
        // Sends the properties now and throws the lines away, so that the next event gives 3 lines
        // and not 18.
        LogManager::PropertyUpdate();
        (void)Take();
    }
    static UserData::UserDataCore& Data() { return *User::data(); }

    std::unique_ptr<testsupport::TempHome> home;
};

TEST_F(LogManagerTest, OneEventReachesTheThreeSinksInOrderTypedAndAsATextMap) {
    ClearProperties();
    // One text, one integer and one fraction, to show how each type travels.
    LogManager::Send(LogData::Create("LOG_ADVERTISEMENT_WATCH")
                         .AddParameter(LogParameter::Create("LP_ADS_CAT", "WATCH"))
                         .AddParameter(LogParameter::Create("LP_RESOURCE_LV", 7))
                         .AddParameter(LogParameter::Create("LP_ADS_REVENUE", 0.25)));
    const std::vector<Json> lines = Take();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["sink"], "analytics");
    EXPECT_EQ(lines[0]["name"], "advertisement_watch");
    // Analytics keeps the type beside each value, and the order is that of the AddParameter calls.
    EXPECT_EQ(lines[0]["parameters"], nlohmann::ordered_json::parse(R"([{"name":"ads_cat","type":"text","value":"WATCH"},
        {"name":"resource_lv","type":"long","value":7},{"name":"ads_revenue","type":"double","value":0.25}])"));
    EXPECT_EQ(lines[1]["sink"], "social");
    EXPECT_EQ(lines[1]["name"], "advertisement_watch");
    EXPECT_EQ(lines[1]["value"], 0.0);
    EXPECT_EQ(lines[2]["sink"], "attribution");
    // The same three values arrive here as text: 7 becomes "7" and 0.25 becomes "0.25".
    EXPECT_EQ(lines[2]["values"].dump(), R"({"ads_cat":"WATCH","resource_lv":"7","ads_revenue":"0.25"})");
}

TEST_F(LogManagerTest, AnEventWithoutParametersGoesByNameAloneWithAnEmptyMap) {
    ClearProperties();
    LogManager::Send(LogData::Create("LOG_ET_ADSVIEW_1"));
    const std::vector<Json> lines = Take();
    ASSERT_EQ(lines.size(), 3u);
    // The parameters field is left out altogether in analytics, while attribution still gets a
    // map, an empty one.
    EXPECT_FALSE(lines[0].contains("parameters"));
    EXPECT_EQ(lines[0]["name"], "et_adsview_1");
    EXPECT_EQ(lines[2]["values"], Json::object());
}

TEST_F(LogManagerTest, ALeftOutEventTouchesNothingAndTheNextOneCarriesTheFifteenPropertiesFirst) {
    testsupport::TableFixtures fixtures;
    // Puts two rows of its own in the event table, one enabled and one not, so the outcome does
    // not hang on the game's data. The first two lines give the column names and types.
    fixtures.Add<Tessary::Table::TableLogEvent>("LogEvent",
                                                "DB_FIELD_NAMES,enabled,name\nDB_FIELD_TYPES,bool,string\n"
                                                "LOG_ON,true,on\nLOG_OFF,false,off\n");
    Data().playInfo()->lastLogInTs = 1767272400000;  // 2026-01-01 13:00:00 UTC
    // Known values are set before the first send, since the properties are read from the user data
    // when they are sent.
    Data().playInfo()->playTime = 42;
    Data().asset()->Set(AssetKind::Gem, 15);
    platform::LogCapture log;

    // Three ways for an event to be left out follow: logging switched off, a row that is not
    // enabled, and a key without a row.
    GameConfig::Instance()->EnableLogEvent = false;
    LogManager::Send(LogData::Create("LOG_ON"));
    GameConfig::Instance()->EnableLogEvent = true;
    LogManager::Send(LogData::Create("LOG_OFF"));
    LogManager::Send(LogData::Create("LOG_NONE"));
    EXPECT_TRUE(Take().empty());
    // The mark survives all three, so the properties are still owed to the next event that does go
    // out.
    EXPECT_TRUE(LogManager::isDirtyProperty());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Not Find TableLogEventData // KeyName : LOG_NONE"));

    LogManager::Send(LogData::Create("LOG_ON"));
    const std::vector<Json> lines = Take();
    // 15 property lines and then 3 lines for the event itself, one per sink.
    ASSERT_EQ(lines.size(), 18u);
    Lines properties;
    for (size_t i = 0; i < 15; ++i) {
        EXPECT_EQ(lines[i]["kind"], "property");
        properties.push_back(lines[i]["name"].get<std::string>() + "=" + lines[i]["value"].get<std::string>());
    }
    EXPECT_EQ(properties[0], "TOTAL_PLAYTIME_MIN=42");
    EXPECT_EQ(properties[2], "LAST_USE_DATE=2026-01-01 13:00:00");
    EXPECT_EQ(properties[7], "GEM_BALANCE=15");
    const Lines names = [&] {
        Lines out;
        // Cuts at the first equals sign, so "GEM_BALANCE=15" gives "GEM_BALANCE"; the full list
        // then pins both the names and their order.
        for (const std::string& p : properties) out.push_back(p.substr(0, p.find('=')));
        return out;
    }();
    EXPECT_EQ(names, (Lines{"TOTAL_PLAYTIME_MIN", "PLAY_DAY", "LAST_USE_DATE", "USERLEVEL", "LAST_QUEST",
                            "TOTAL_GET_GEM", "TOTAL_GET_GOLDHAMMER", "GEM_BALANCE", "GOLDHAMMER_BALANCE",
                            "MONEY_BALANCE", "MANAGER_HOLD", "PROFIT_RATE", "MANAGER_HIGH_LV", "RESEARCH_TOTAL_LV",
                            "RESEARCHPOINTS_BALANCE"}));
    // The line right after the properties, at index 15, is the first of the event's own three.
    EXPECT_EQ(lines[15]["name"], "on");
    EXPECT_FALSE(LogManager::isDirtyProperty());
    LogManager::Send(LogData::Create("LOG_ON"));
    EXPECT_EQ(Take().size(), 3u);  // once per mark
}

TEST_F(LogManagerTest, AParameterWithoutARowIsLeftOutAndTheEventStillGoes) {
    ClearProperties();
    // The unknown parameter is added first, which shows that it neither stops the event nor the
    // parameter after it.
    LogManager::Send(LogData::Create("LOG_IAP_TRY")
                         .AddParameter(LogParameter::Create("LP_NOT_THERE", "x"))
                         .AddParameter(LogParameter::Create("LP_IAP_CAT", "TRY")));
    EXPECT_EQ(Attributed(), (Lines{"iap_try|iap_cat=TRY"}));
}

TEST_F(LogManagerTest, EachMemberSendsItsKeyAndParametersOrNothing) {
    // One row of the table below: what is printed when the row fails, call does the sending, and
    // expected is the Attributed text, empty when nothing may be sent.
    struct Case {
        const char* what;
        std::function<void()> call;
        Lines expected;
    };
    // The cases run in this order on the same user data, so a value set by one is still there for
    // the next. Each sets the fields it depends on or relies on none having touched them.
    const std::vector<Case> cases = {
        {"scrap is not reported", [] { LogManager::SendAddAsset(AssetKind::Scrap, 5, Contents::Shop); }, {}},
        {"pachinko balls carry the bonus flag seventh",
         [] {
             // SendAddAsset reports a gain without making it: the balance in the event is the 12
             // set here, not 12 + 5 = 17.
             Data().asset()->Set(AssetKind::PachinkoBall, 12);
             LogManager::SendAddAsset(AssetKind::PachinkoBall, 5, Contents::Shop);
         },
         {"money_get_asset_pachinkoball|money_cat=GET,money_type=Asset,money_id=PachinkoBall,money_change=5,"
          "money_balance=12,rsn=Shop,has_function=FALSE"}},
        {"board gains wait for the board to close",
         [] {
             // While a board is in play, the gain from Pachinko sends nothing and the one from
             // Shop goes out as usual.
             FlowNeighbours::pachinkoPlayData(std::make_shared<PachinkoInPlay>());
             LogManager::SendAddAsset(AssetKind::Gem, 10, Contents::Pachinko);
             LogManager::SendAddAsset(AssetKind::Gem, 10, Contents::Shop);
             // Unregistered again, or the cases after this one would still run with a board in
             // play.
             FlowNeighbours::pachinkoPlayData(nullptr);
         },
         {"money_get_asset_gem|money_cat=GET,money_type=Asset,money_id=Gem,money_change=10,money_balance=0,rsn=Shop"}},
        {"the first advert", [] {
             Data().playInfo()->totalAD = 1;
             LogManager::Send_UA_AD_VIEW();
         }, {"et_adsview_1|"}},
        {"the tenth advert, not the eleventh",
         [] {
             // The count must match exactly: 10 gives et_adsview_10, and 11 gives nothing rather
             // than the tenth again.
             Data().playInfo()->totalAD = 10;
             LogManager::Send_UA_AD_VIEW();
             Data().playInfo()->totalAD = 11;
             LogManager::Send_UA_AD_VIEW();
         },
         {"et_adsview_10|"}},
        {"profit levels 1 and 6 send nothing, 3 does",
         [] {
             // Three calls, one event: levels without an event of their own pass silently.
             for (int lv : {1, 6, 3}) {
                 Data().userInfo()->profitLv = lv;
                 LogManager::Send_UA_PROFIT_LVUP();
             }
         },
         {"et_factorylv_3|"}},
        {"review deny carries DENY twice", [] { LogManager::Send_Review_Deny("World_1_1"); },
         {"achievement_review_deny|achive_cat=DENY,achive_value=DENY,achive_dtl=World_1_1"}},
        {"a quest paid with an advert",
         [] { LogManager::SendQuestComplete("Quest_1", RewardType::Asset, "Gem", true, true); },
         {"playend_quest_end|playend_cat=QUEST,playend_value=END,playend_dtl=Quest_1,money_type=Asset,money_id=Gem,"
          "ad_impression=TRUE,ad_watch=TRUE"}},
        {"a purchase try needs an in-app key",
         [] {
             // The first row has no in-app key and is dropped; the second one's key becomes the
             // iap_sku.
             LogManager::Send_IAP_TRY("Shop_Main_Gem_1");
             LogManager::Send_IAP_TRY("Shop_Main_Gem_2");
         },
         {"iap_try|iap_cat=TRY,iap_sku=inapp_con_gem_2,product_type=Gem,product_nm=Shop_Main_Gem_2,play_cat=Main"}},
        {"an empty placement sends nothing", [] { LogManager::SendAD_TRY(""); }, {}},
        {"a cleared world by its level", [] { LogManager::Send_UA_WorldClear("World_1_2"); }, {"et_stageclear_2|"}},
    };
    for (const Case& c : cases) {
        // Done afresh for each case, so leftovers or property lines from the one before cannot
        // reach the comparison.
        ClearProperties();
        c.call();
        EXPECT_EQ(Attributed(), c.expected) << c.what;
    }
    // An unknown status is refused with an exception instead of being logged under a wrong name.
    EXPECT_THROW(LogManager::SendATTStatus(4), std::invalid_argument);
}

TEST_F(LogManagerTest, ThePurchaseAlsoReachesTheSocialSdkOnlyWhileLoggingIsOn) {
    ClearProperties();
    LogManager::Send_IAP_SUCCESS("inapp_con_gem_2", "com.scrapline.game.inapp_con_gem_2");
    const std::vector<Json> lines = Take();
    // The usual three lines for the event, followed by a separate purchase record.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3]["kind"], "purchase");
    EXPECT_EQ(lines[3]["parameters"]["PurchaseID"], "com.scrapline.game.inapp_con_gem_2");

    GameConfig::Instance()->EnableLogEvent = false;
    // Sent directly, the purchase record obeys the same switch as the events.
    LogManager::SendIAP("inapp_con_gem_2", "com.scrapline.game.inapp_con_gem_2");
    EXPECT_TRUE(Take().empty());
}

TEST_F(LogManagerTest, TheRecordAndQuestInterfacesReachTheFileOnceRegistered) {
    // Registration fills in the two interfaces used below, through which the user data and the
    // quest rules reach LogManager without calling it by name.
    GameSetup::Register();
    ClearProperties();
    // Fatal checks, because the pointers are used further down.
    ASSERT_NE(RecordNeighbours::log(), nullptr);
    ASSERT_NE(RewardNeighbours::questLog(), nullptr);
    // Goes through the user data and not through LogManager, so an event here proves that the
    // connection is made.
    User::AddAsset(AssetKind::Gem, 3, Contents::Shop);
    const Lines gained = Attributed();
    ASSERT_EQ(gained.size(), 1u);
    EXPECT_EQ(gained[0].substr(0, gained[0].find('|')), "money_get_asset_gem");

    // Marks the properties dirty again after ClearProperties, so this event brings 15 + 3 = 18
    // lines.
    RewardNeighbours::questLog()->SetDirtyProperty();
    RewardNeighbours::questLog()->SendQuestComplete("Quest_2", RewardType::Bigset, "Money", false, false);
    const std::vector<Json> lines = Take();
    ASSERT_EQ(lines.size(), 18u);  // the mark sends the properties first
    // Index 17 is the last line, the attribution sink's, where a bool is written as the text
    // FALSE.
    EXPECT_EQ(lines[17]["values"]["ad_watch"], "FALSE");
}

}  // namespace
