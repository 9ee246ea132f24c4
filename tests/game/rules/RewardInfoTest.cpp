/*
 * Checks what a reward key and an amount turn into: seconds of income, quest bonuses, grants in
 * the player's data and display texts. The fixture supplies a fake income, a player record and a
 * list of the bus messages heard; a test sets these up, calls RewardInfo and reads the record or
 * the captured log back. RewardInfo passes its questions to rules installed through a static call,
 * so the test that removes them also has to put them back.
 */
#include "rules/RewardInfo.h"

#include <gtest/gtest.h>

#include "rules/RewardRules.h"
#include "platform/engine/LogCapture.h"
#include "support/FakeRewardNeighbours.h"
#include "tables/generated/TablesReward.h"
#include "userdata/Asset.h"
#include "userdata/Bigset.h"
#include "userdata/ManagerInfo.h"
#include "userdata/RewardEtc.h"
#include "userdata/ResearchInfo.h"
#include "rules/StatResearch.h"
#include "Tessary/BigNum/BigNumEx.h"
#include "Tessary/Text/StringEx.h"
#include <filesystem>

using Tessary::BigNum;

namespace {

using Lines = std::vector<std::string>;

class RewardInfoTest : public rewardtest::RewardRulesTest {};

// A "Second" key multiplies the amount by an income rate: 60 seconds at a profit of 2.5 give 150.
// The cube case shows that cubes use the pickaxe rate, 1 x 4 = 4, while a plain money key keeps
// its amount.
TEST_F(RewardInfoTest, SecondRewardsTurnIntoSecondsOfIncome) {
    income->profit = BigNum(2.5);
    income->pickAxe = BigNum(4);
    struct Case {
        const char* key;
        double seconds;
        double expected;
    };
    for (const Case& c : {Case{"Reward_Bigset_SecondMoney", 60, 150}, Case{"Reward_Bigset_SecondDia", 2, 5},
                          Case{"Reward_Asset_SecondPickAxe", 10, 40}, Case{"Reward_Asset_SecondCube", 1, 4},
                          Case{"Reward_Bigset_Money", 60, 60}, Case{"", 60, 60}}) {
        EXPECT_EQ(RewardInfo::CalcProfitRatioAmount(c.key, BigNum(c.seconds)), BigNum(c.expected)) << c.key;
    }
}

TEST_F(RewardInfoTest, AnIncomeThatIsNoNumberGrantsNothing) {
    // The zero has to come with exactly one logged error, so a broken income cannot pass for a
    // reward that was worth nothing.
    income->broken = true;
    platform::LogCapture log;
    EXPECT_EQ(RewardInfo::CalcProfitRatioAmount(RewardInfo("Reward_Bigset_SecondMoney", BigNum(60))), BigNum());
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
}

TEST_F(RewardInfoTest, QuestBonusesOfBallsAndResearch) {
    EXPECT_EQ(RewardInfo::CalcMarbieBonus("Reward_Asset_PachinkoBall", BigNum(3)), BigNum(3));
    // The ball bonus depends on this entry in the player's record: once it is there 3 balls become
    // 5, while gems stay at 3.
    User::AddEtc(Tables::Reward::Get("Reward_ETC_EventQuestBallBonus")->targetKey(), BigNum(1), Contents::Cheat);
    EXPECT_EQ(RewardInfo::CalcMarbieBonus("Reward_Asset_PachinkoBall", BigNum(3)), BigNum(5));
    EXPECT_EQ(RewardInfo::CalcMarbieBonus("Reward_Asset_Gem", BigNum(3)), BigNum(3));

    // Without research nothing is added; the quest researches add their stat's whole part.
    EXPECT_EQ(RewardInfo::CalcResearchBonus("Reward_Asset_Gem", BigNum(10)), BigNum(10));
    for (const char* key : {"Research_Utility_3", "Research_Utility_8"}) {
        Core().resInfo()->AddNew(key);
        Core().resInfo()->researches.Get(key)->lv = 3;
    }
    // The levels above were written straight into the record, so the stats are marked dirty before
    // GetStat is read.
    StatResearch::In()->SetDirty();
    const int gem = static_cast<int>(StatResearch::In()->GetStat(STAT::R_QuestRewardIncreaseGem));
    const int hammer = static_cast<int>(StatResearch::In()->GetStat(STAT::R_QuestRewardIncreaseHammer));
    // Guards the next check: a stat below 1 would be cut to 0, and 10 + 0 would pass without any
    // bonus at work.
    EXPECT_GE(gem, 1);
    EXPECT_EQ(RewardInfo::CalcResearchBonus("Reward_Asset_Gem", BigNum(10)), BigNum(10 + gem));
    EXPECT_EQ(RewardInfo::CalcResearchBonus("Reward_Asset_GoldHammer", BigNum(10)), BigNum(10 + hammer));
    EXPECT_EQ(RewardInfo::CalcResearchBonus("Reward_Asset_PachinkoBall", BigNum(10)), BigNum(10));
}

TEST_F(RewardInfoTest, TheSingleGrantSendsItsRefreshButNeitherSavesNorMarksNewCards) {
    Listen();
    RewardInfo::ToUserData(std::vector<RewardInfo>{RewardInfo("Reward_Asset_Gem", BigNum(4.7)),
                                                   RewardInfo("Reward_Bigset_Money", BigNum(30)),
                                                   RewardInfo("Reward_Managers_2", BigNum(2)),
                                                   RewardInfo("Reward_ETC_LabExpend", BigNum(1))},
                           Contents::Quest);
    // 4.7 gems are stored as 4: the fraction is dropped, not rounded.
    EXPECT_EQ(Core().asset()->gem(), 4);
    EXPECT_EQ(Core().bigset()->money(), BigNum(30));
    EXPECT_EQ(Core().manInfo()->GetCount("Managers_2"), 2);
    EXPECT_TRUE(Core().rewardEtc()->HasPackageLabo());
    // Each changed store is announced once, on the game bus and then on the UI bus; the manager
    // and ETC rewards add no message of their own.
    EXPECT_EQ(rewardtest::Heard(),
              (Lines{"game:RefreshAsset", "ui:RefreshAsset", "game:RefreshBigset", "ui:RefreshBigset"}));
    EXPECT_TRUE(std::filesystem::is_empty(saveFolder.path()));

    platform::LogCapture log;
    // These two keys fail differently: the pet throws out of the call, the unknown key logs a
    // warning and returns.
    EXPECT_THROW(RewardInfo::ToUserData("Reward_Pet_1", BigNum(1), Contents::Quest), std::out_of_range);
    RewardInfo::ToUserData("Reward_Nowhere", BigNum(1), Contents::Quest);
    EXPECT_GE(log.Count(platform::LogLevel::Warning), 1u);
}

TEST_F(RewardInfoTest, AmountTextsByKind) {
    EXPECT_EQ(RewardInfo("Reward_Pet_1", BigNum(1)).GetCount(), "");
    EXPECT_EQ(RewardInfo("Reward_ETC_NoADS", BigNum(1)).ToAmount(), StringEx::ToLang("Lo_RemoveAd"));
    EXPECT_EQ(RewardInfo("Reward_Asset_Gem", BigNum(12.6)).ToAmount(), StringEx::ToX(12));
    // The text shows the 2 balls the bonus adds, not the reward's own amount of 1.
    EXPECT_EQ(RewardInfo("Reward_ETC_EventQuestBallBonus", BigNum(1)).ToAmount(), StringEx::ToPlus(2));
    EXPECT_EQ(RewardInfo("Reward_ETC_EventPassReward", BigNum(1)).ToAmount(), Tessary::BigNumEx::ToX(BigNum(1)));
    EXPECT_EQ(RewardInfo("Reward_Pet_1", BigNum(1)).ToAmount(), "");
}

// The kinds hold rewards before the rules are installed: each ask is then logged and answers nothing (no text, no
// icon, no bonus, a "Second" reward worth 0, no grant), and the rules installed again answer as before.
TEST_F(RewardInfoTest, WithoutTheRulesEveryAskIsLoggedAndAnswersNothing) {
    income->profit = BigNum(2);
    const RewardInfo gem("Reward_Asset_Gem", BigNum(3));
    ASSERT_EQ(RewardInfo::CalcProfitRatioAmount("Reward_Bigset_SecondMoney", BigNum(60)), BigNum(120))
        << "the installed rules answer";
    // The destructor puts the rules back, so a check that ends the test early cannot leave later
    // tests without them.
    struct Reinstall {
        ~Reinstall() { RewardInfo::rules(std::make_shared<RewardRules>()); }
    } reinstall;
    RewardInfo::rules(nullptr);

    platform::LogCapture log;
    EXPECT_EQ(gem.GetName(), "");
    EXPECT_EQ(gem.GetCount(), "");
    EXPECT_EQ(gem.GetSprite(), nullptr);
    EXPECT_EQ(gem.ToX(), "");
    EXPECT_EQ(gem.ToAmount(), "");
    EXPECT_EQ(RewardInfo::CalcProfitRatioAmount("Reward_Bigset_SecondMoney", BigNum(60)), BigNum());
    EXPECT_EQ(RewardInfo::CalcProfitRatioAmount("Reward_Bigset_Money", BigNum(60)), BigNum(60));
    EXPECT_EQ(RewardInfo::CalcMarbieBonus("Reward_Asset_PachinkoBall", BigNum(3)), BigNum(3));
    EXPECT_EQ(RewardInfo::CalcResearchBonus("Reward_Asset_Gem", BigNum(3)), BigNum(3));
    gem.ToUserData(Contents::Quest);
    EXPECT_EQ(Core().asset()->gem(), 0);
    // Ten calls stand above and nine errors are expected, so a call added here changes this number
    // unless it can be answered without the rules.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 9u);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no reward rules are installed"));

    RewardInfo::rules(std::make_shared<RewardRules>());
    EXPECT_EQ(RewardInfo::CalcProfitRatioAmount("Reward_Bigset_SecondMoney", BigNum(60)), BigNum(120));
    // This object was built before the rules were removed and still pays 3 now, so a reward looks
    // the rules up when it is asked, not when it is made.
    gem.ToUserData(Contents::Quest);
    EXPECT_EQ(Core().asset()->gem(), 3);
}

}  // namespace
