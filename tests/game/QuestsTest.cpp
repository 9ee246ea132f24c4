/*
 * Tests the saved quest record: which quests are active in each world, how far they are, and how
 * they are replaced. RefillQuest fills an empty world's slots from the table list, curNo marks how
 * far that list has been used, and ReceiveQuest puts the next quest in the place of the finished
 * one. An update moves the open quests to a reissue list, which the next refill uses up before it
 * goes on in the table. The main and the event world each have a record of their own.
 */
#include <gtest/gtest.h>

#include "support/FakeProgressNeighbours.h"
#include "userdata/Quests.h"

namespace {

using QuestRow = IProgressTables::QuestRow;
using QuestRequire = IProgressTables::QuestRequire;

class QuestsTest : public testsupport::ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        tables->worlds = {{"World_1_1", WorldType::Main}, {"World_1000_1", WorldType::GoldMine}};
        tables->questSlots = {{"World_1_1", 3}, {"World_1000_1", 2}};
        // Equal minimum and maximum rates take the chance out of the roll. A main quest gets its
        // advert at rate 2; with an impression rate of 0 an event quest gets none, at rate 3.
        tables->defines = {{"ADS_QUESTREWARD_IMPRESSIONRATE", 1.0f}, {"ADS_QUESTREWARD_MINRATE", 2.0f},
                           {"ADS_QUESTREWARD_MAXRATE", 2.0f},       {"ADS_E_QUESTREWARD_IMPRESSIONRATE", 0.0f},
                           {"ADS_E_QUESTREWARD_MINRATE", 3.0f},     {"ADS_E_QUESTREWARD_MAXRATE", 3.0f}};
        // More quests than slots in both worlds, 5 for 3 and 3 for 2, so receiving one can bring
        // up a successor. The main requirements run from 10 to 50.
        for (int i = 1; i <= 5; ++i) AddQuest("World_1_1", "Quest_1010" + std::to_string(i), 10.0 * i);
        for (int i = 1; i <= 3; ++i) AddQuest("World_1000_1", "Quest_1000010" + std::to_string(i), 5.0);
    }
    // The row answers look-ups by key, while the list fixes the order of issue, so the order of
    // these calls matters.
    void AddQuest(const std::string& world, const std::string& key, double require) {
        QuestRow row;
        row.worldKey = world;
        row.require = require;
        tables->questRows[key] = row;
        tables->questLists[world].push_back(key);
    }
    UserData::Quests& quests() { return *core().quests(); }
    UserData::QuestData& mainData() { return quests().main; }
    std::vector<std::string> Active() { return mainData().GetQuestKeys(); }
};

TEST_F(QuestsTest, AFreshRecordAndAnActiveQuestWriteTheirForms) {
    // The text is compared as a whole, so the order of the fields counts too. An empty reissue
    // list is not written.
    EXPECT_EQ(nlohmann::ordered_json::parse(User::ToJson())["Quests"].dump(),
              R"({"main":{"clearCount":0,"curNo":0,"quests":{}},"eventData":{"clearCount":0,"curNo":0,"quests":{}}})");
    quests().RefillQuest("World_1_1");
    EXPECT_EQ(nlohmann::ordered_json::parse(User::ToJson())["Quests"]["main"]["quests"]["Quest_10101"].dump(),
              R"({"progress":{"v":0.0,"u":0},"require":{"v":10.0,"u":0},"hasAd":true,"adRate":2})");
}

TEST_F(QuestsTest, QuestsAreIssuedReceivedAndRefilledInTableOrder) {
    quests().RefillQuest("World_1_1");
    EXPECT_EQ(Active(), (std::vector<std::string>{"Quest_10101", "Quest_10102", "Quest_10103"}));
    EXPECT_EQ(mainData().curNo, 3);
    // A world with quests still active issues nothing more.
    quests().RefillQuest("World_1_1");
    EXPECT_EQ(mainData().curNo, 3);

    quests().ReceiveQuest("Quest_10102");
    // The new quest takes the place of the received one instead of going to the end, so the others
    // keep their slots.
    EXPECT_EQ(Active(), (std::vector<std::string>{"Quest_10101", "Quest_10104", "Quest_10103"}));
    EXPECT_EQ(quests().GetClearCount("World_1_1"), 1);
    // Quest_10105 has to come last: it becomes active only when Quest_10101 is received. After
    // that the table has no more to give, and each further receipt leaves a slot empty.
    for (const char* key : {"Quest_10101", "Quest_10103", "Quest_10104", "Quest_10105"}) quests().ReceiveQuest(key);
    EXPECT_EQ(quests().GetClearCount("World_1_1"), 5);
    EXPECT_TRUE(Active().empty());
    tables->questMisses = 0;
    quests().RefillQuest("World_1_1");
    EXPECT_TRUE(Active().empty());
    // With the table used up, the refill looks in vain once for each of the 3 slots and issues
    // nothing.
    EXPECT_EQ(tables->questMisses, 3);
}

TEST_F(QuestsTest, ReceivingAQuestThatIsNotActiveChangesNothing) {
    quests().RefillQuest("World_1_1");
    // The key is in the table but lies beyond the three issued, so neither the clear count nor the
    // position may move.
    quests().ReceiveQuest("Quest_10105");
    EXPECT_EQ(mainData().clearCount, 0);
    EXPECT_EQ(mainData().curNo, 3);
    EXPECT_EQ(Active().size(), 3u);
}

TEST_F(QuestsTest, ProgressRequirementsAndTheAdvertRoll) {
    // The rows and live values have to be ready before RefillQuest, which reads them as it issues.
    // This quest starts with the live value 12 against a requirement of 10 and is complete at
    // once.
    tables->questRows["Quest_10101"].currentCheck = true;
    tables->questRows["Quest_10102"].requireType = QuestRequire::SecondMoney;
    rules->curProgress["Quest_10101"] = 12.0;
    rules->profitPerSec = 7.0;
    quests().RefillQuest("World_1_1");
    EXPECT_EQ(quests().GetProgress("Quest_10101"), Tessary::BigNum(12.0));
    EXPECT_TRUE(quests().IsComplete("Quest_10101"));
    EXPECT_EQ(quests().Get("Quest_10102")->require, Tessary::BigNum(140.0));  // 20 seconds of 7 a second
    quests().SetProgress("Quest_10103", 30.0);
    EXPECT_TRUE(quests().IsComplete("Quest_10103"));  // equal to the requirement
    EXPECT_FALSE(quests().IsComplete(""));
    // For a quest that is not active nothing is stored, and zero comes back instead of the 99
    // passed in.
    EXPECT_EQ(quests().SetProgress("Quest_10105", 99.0), Tessary::BigNum());
    EXPECT_EQ(quests().GetProgress("Quest_10105"), Tessary::BigNum());

    quests().RefillQuest("World_1000_1");
    const auto event = quests().eventData.Get("Quest_10000101");
    ASSERT_TRUE(event);
    EXPECT_FALSE(event->hasAd);
    // The rate is filled in even though the quest has no advert.
    EXPECT_EQ(event->adRate, 3);
    // No record belongs to this world type, so it throws rather than falling back to one of the
    // two.
    EXPECT_THROW(quests().GetData(static_cast<WorldType>(4)), std::out_of_range);
}

TEST_F(QuestsTest, AnUpdateReissuesOnlyTheOpenQuests) {
    quests().RefillQuest("World_1_1");
    quests().ReceiveQuest("Quest_10102");  // active now: 1, 4, 3
    quests().SetProgress("Quest_10101", 9.0);
    tables->questRows["Quest_10101"].require = 15.0;  // the update changed a requirement
    quests().OnVersionChanged("1.6");
    EXPECT_TRUE(Active().empty());
    quests().RefillQuest("World_1_1");
    // The reissued quests return to their old slots. They take the new requirement from the table
    // and lose their progress, 9 here.
    EXPECT_EQ(Active(), (std::vector<std::string>{"Quest_10101", "Quest_10104", "Quest_10103"}));
    EXPECT_EQ(quests().Get("Quest_10101")->require, Tessary::BigNum(15.0));
    EXPECT_EQ(quests().GetProgress("Quest_10101"), Tessary::BigNum());
    // Reissuing does not use up the table: curNo stays at 4, so the next quest received brings
    // Quest_10105.
    EXPECT_EQ(mainData().curNo, 4);
    EXPECT_EQ(mainData().clearCount, 1);
    EXPECT_TRUE(mainData().reissue.empty());
    quests().ReceiveQuest("Quest_10101");
    EXPECT_EQ(Active(), (std::vector<std::string>{"Quest_10105", "Quest_10104", "Quest_10103"}));
}

TEST_F(QuestsTest, QuestsGivenBackByAnUpdateSurviveASave) {
    quests().RefillQuest("World_1_1");
    quests().OnVersionChanged("1.6");
    const std::string json = User::ToJson();
    auto copy = UserData::UserDataCore::FromJsonToCore(json);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->quests()->main.reissue, (std::vector<std::string>{"Quest_10101", "Quest_10102", "Quest_10103"}));
    // Writing the copy again has to give the same text, so nothing in the record is lost or
    // reordered on loading.
    EXPECT_EQ(copy->ToJson(), json);
}

TEST_F(QuestsTest, ANewWorldAndTheEventEndResetTheirOwnWorld) {
    quests().RefillQuest("World_1_1");
    // Arriving in a world also fills its slots, 2 for the event world, whereas OnNewWorld below
    // leaves the record empty.
    quests().OnArrivedNeWorld("World_1000_1");
    EXPECT_EQ(quests().eventData.quests.size(), 2u);
    quests().ClearEventMode();
    EXPECT_TRUE(quests().eventData.quests.empty());
    EXPECT_EQ(quests().eventData.curNo, 0);
    EXPECT_EQ(mainData().quests.size(), 3u);
    quests().OnNewWorld("World_1_1");
    EXPECT_TRUE(mainData().quests.empty());
    EXPECT_EQ(mainData().curNo, 0);
}

}  // namespace
