/*
 * Checks the quests of the shipped table: their order within a world, the answers past either end
 * of the list, and the values each row parses at load. GetQuest turns a world and a position into
 * a quest key, and the other lookups start from that key. The last test guards the sheet itself
 * against conditions that could not progress.
 */
#include <gtest/gtest.h>

#include "platform/engine/LogCapture.h"
#include "support/FreshEngineTest.h"
#include "tables/Quest.h"
#include "tables/TableQuestData.h"

namespace Quest = Tables::Quest;
using platform::LogLevel;

namespace {

class TablesQuestTest : public testsupport::FreshEngineTest {};

TEST_F(TablesQuestTest, AWorldsQuestsInTableOrder) {
    const auto& quests = Quest::GetQuests("World_1_1");
    ASSERT_EQ(quests.size(), 10u);
    // Positions count from 0, so the ten quests are 0 to 9.
    EXPECT_EQ(Quest::GetQuest("World_1_1", 0), "Quest_10101");
    EXPECT_EQ(Quest::GetQuest("World_1_1", 9), "Quest_10110");
    // The list is handed out by reference, and asking again gives the same object.
    EXPECT_EQ(&Quest::GetQuests("World_1_1"), &quests);
    EXPECT_EQ(Quest::GetWorldType("Quest_10020001"), WorldType::Galaxy);
}

TEST_F(TablesQuestTest, PastTheEndIsTheNormalEndOfAWorldsQuests) {
    platform::LogCapture log;
    // The messages count quests from 1, so position 10 is reported as 11 and position -1 as 0. The
    // result is an empty optional, logged as a Warning and not as an Error.
    EXPECT_EQ(Quest::GetQuest("World_1_1", 10), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "World_1_1 에는 11 번호의 퀘스트가 없습니다"));
    EXPECT_EQ(Quest::GetQuest("World_1_1", -1), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "World_1_1 에는 0 번호의 퀘스트가 없습니다"));
    // An unknown world gets a message of its own, without a quest number.
    EXPECT_EQ(Quest::GetQuest("World_9_9", 0), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "해당 월드에 퀘스트가 존재하지 않습니다"));
    EXPECT_TRUE(Quest::GetQuests("World_9_9").empty());
}

TEST_F(TablesQuestTest, RowsParseTheirRequirementAndReward) {
    const auto* quest = Quest::Get("Quest_10106");  // earn seven minutes of profit
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->questRequireType(), QuestRequireType::SecondMoney);
    // The requirement is held in seconds: 7 * 60 = 420.
    EXPECT_EQ(quest->require, Tessary::BigNum(420));
    EXPECT_EQ(quest->rInfo.key, quest->rewardKey());
    // The condition only says what to watch, here money being earned. Its value stays at the
    // default, and the amount to reach is in the row's require.
    const CondiInfo condi = Quest::GetCondi("Quest_10106");
    EXPECT_EQ(condi.category, CondiCategory::Bigset);
    EXPECT_EQ(condi.target, "Money");
    EXPECT_EQ(condi.action, CondiAction::Get);
    EXPECT_EQ(condi.value, Tessary::BigNum());
}

}  // namespace

namespace {

// A quest on a current value takes its start from the live state, which has no reading for research or the gold
// rush: such a row would start at 0 for ever.
TEST_F(TablesQuestTest, NoShippedQuestReadsResearchOrTheGoldRushAsACurrentValue) {
    for (const auto& [key, row] : Quest::datas()) {
        if (row.condiCheckType() != CondiCheckType::Current) continue;
        // The comparison rejects GoldRush and every category numbered after it, so reordering the
        // enum changes what this test covers. Research is therefore ruled out by name.
        EXPECT_LT(static_cast<int>(row.condiCategory()), static_cast<int>(CondiCategory::GoldRush)) << key;
        EXPECT_NE(row.condiCategory(), CondiCategory::Research) << key;
    }
}

}  // namespace
