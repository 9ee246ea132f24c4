#include "rules/EventPass.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Tessary/Event/IEventParamExtensions.h"
#include "core/time/TimeMan.h"
#include "platform/engine/Random.h"
#include "support/FakeRewardNeighbours.h"
#include "support/FakeTablePlayerState.h"
#include "support/TableFixtures.h"
#include "tables/RankReward.h"
#include "tables/generated/TableRankReward.h"
#include "rules/UIPopRewardPageParam.h"
#include "userdata/Asset.h"
#include "userdata/Pass.h"
#include "userdata/RewardEtc.h"

using Tessary::BigNum;
using Logic::EventPass;

namespace {

constexpr WorldType GOLD = WorldType::GoldMine;

// The shipped GoldMine pass (25 rows) and brackets; the clock runs one event of 100 s open and 200 s closed
// from now, and the pass clock asks these rules whether the event still has end rewards.
class EventPassRulesTest : public rewardtest::RewardRulesTest {
protected:
    void SetUp() override {
        RewardRulesTest::SetUp();
        progressTables->baseTs = TimeMan::NowJs();
        progressTables->eventTerms = {{100, 200}};
        // Whichever event the world record takes from the shipped schedule, the clock asks about the GoldMine.
        for (int no = 1; no <= 12; ++no) progressTables->eventWorlds[no] = "World_1000_1";
        progressTables->worlds["World_1000_1"] = GOLD;
        progressRules->rcvableEventEnd = [](WorldType w) { return EventPass::HasRcvableEventEndReward(w); };
        playerState = &testsupport::FakeTablePlayerState::Install();
        playerState->eventProgress = 1.0;
        Listen();
    }
    UserData::EventPass& Record() { return Core().pass()->eventPass; }
    static void BuyPass() { RewardInfo::ToUserData("Reward_ETC_EventPassReward", BigNum(1), Contents::Shop); }
    void Pass(int seconds) { clock->Advance(platform::TimeSpan::FromSeconds(seconds)); }
    int Heard(const std::string& line) const {
        return static_cast<int>(std::count(rewardtest::Heard().begin(), rewardtest::Heard().end(), line));
    }
    // The rank that ties the rival at `rank`.
    static BigNum RivalScore(int rank) { return Tables::RankReward::GetCurScore(GOLD, rank); }

    testsupport::FakeTablePlayerState* playerState = nullptr;
};

TEST_F(EventPassRulesTest, ReachedRowsAreReceivableOnTheNormalTrackAndOnThePremiumOneWithThePass) {
    Record().lv = 3;
    for (const char* key : {"EventPass_1", "EventPass_3"}) {
        EXPECT_TRUE(EventPass::IsRcvable(key, EventRewardType::Normal)) << key;
        EXPECT_FALSE(EventPass::IsRcvable(key, EventRewardType::Premium)) << key;
        EXPECT_TRUE(EventPass::IsRcvableWithoutPass(key, EventRewardType::Premium)) << key;
    }
    EXPECT_FALSE(EventPass::IsComplete("EventPass_4", EventRewardType::Normal));
    EXPECT_FALSE(EventPass::IsRcvableWithoutPass("EventPass_4", EventRewardType::Normal));
    EXPECT_EQ(EventPass::GetRcvableRewards(GOLD).size(), 3u);

    // Bought late: every reached premium reward opens at once.
    BuyPass();
    EXPECT_TRUE(EventPass::HasPass());
    EXPECT_TRUE(EventPass::IsRcvable("EventPass_1", EventRewardType::Premium));
    EXPECT_TRUE(EventPass::IsRcvable("EventPass_3", EventRewardType::Premium));
    EXPECT_EQ(EventPass::GetRcvableRewards(GOLD).size(), 6u);
}

TEST_F(EventPassRulesTest, ReceivingAllPaysEachReceivableRowOnceAndASecondClaimPaysNothing) {
    Record().lv = 2;
    const int gems = Core().asset()->gem();
    const int balls = Core().asset()->Get(AssetKind::PachinkoBall);
    int closed = 0;
    EventPass::ReceiveAllPassRewards(GOLD, [&] { ++closed; });
    // Without the pass only the normal track: 20 balls and an event gacha ticket.
    EXPECT_EQ(Core().asset()->Get(AssetKind::PachinkoBall), balls + 20);
    EXPECT_EQ(Core().asset()->Get(AssetKind::EventGachaTicket), 1);
    EXPECT_EQ(Core().asset()->gem(), gems);
    EXPECT_TRUE(Record().IsRewardRcved("EventPass_2", EventRewardType::Normal));
    EXPECT_FALSE(Record().IsRewardRcved("EventPass_2", EventRewardType::Premium));
    EXPECT_EQ(Heard("ui:OpenUIRewardPage"), 1);
    EXPECT_EQ(closed, 0) << "onComplete is the page's close action";
    UIPopRewardPageParam* page = nullptr;
    ASSERT_TRUE(Tessary::TryCast(rewardtest::HearingUI::lastParams, page));
    EXPECT_EQ(page->GetRewards().size(), 2u);
    EXPECT_FALSE(EventPass::HasRcvablePassReward(GOLD));

    // The pass bought afterwards: only the premium track is left to pay (50 gems on level 2).
    BuyPass();
    EXPECT_TRUE(EventPass::HasRcvablePassReward(GOLD));
    EventPass::ReceiveAllPassRewards(GOLD, nullptr);
    EXPECT_EQ(Core().asset()->gem(), gems + 50);
    EXPECT_EQ(Core().asset()->Get(AssetKind::PachinkoBall), balls + 20);

    // Nothing left: an empty box, the page still opens, nothing is paid.
    EventPass::ReceiveAllPassRewards(GOLD, nullptr);
    EXPECT_EQ(Core().asset()->gem(), gems + 50);
    EXPECT_EQ(Core().asset()->Get(AssetKind::EventGachaTicket), 1);
    EXPECT_EQ(Heard("ui:OpenUIRewardPage"), 3);
    ASSERT_TRUE(Tessary::TryCast(rewardtest::HearingUI::lastParams, page));
    EXPECT_TRUE(page->GetRewards().empty());
}

TEST_F(EventPassRulesTest, TheRankFollowsThePassExperienceAgainstTheRivals) {
    struct Case {
        BigNum exp;
        int rank;
        const char* text;
    };
    for (const Case& c : {Case{BigNum(0.5), -1, "-"}, Case{BigNum(1), 999, "999"},
                          Case{RivalScore(1), 1, "1"},  // a tie ranks above the rival
                          Case{RivalScore(1) * BigNum(2), 1, "1"}, Case{RivalScore(57), 57, "57"}}) {
        Record().exp = c.exp;
        EXPECT_EQ(EventPass::GetMyRank(GOLD), c.rank) << c.text;
        EXPECT_EQ(EventPass::GetMyRankString(GOLD), c.text);
        EXPECT_EQ(EventPass::HasRcvableRankReward(GOLD), c.rank != -1) << c.text;
    }
    // No draw decides it: the same experience and clock give one rank under any seed.
    Record().exp = RivalScore(300);
    platform::Random::InitState(1);
    const int first = EventPass::GetMyRank(GOLD);
    platform::Random::InitState(987654);
    EXPECT_EQ(EventPass::GetMyRank(GOLD), first);
    EXPECT_EQ(first, 300);
}

TEST_F(EventPassRulesTest, TheRankRewardPaysBothRewardsOfTheBracketOnceAndSurvivesAStop) {
    Record().exp = RivalScore(57);  // bracket 100: 200 gems and 3 event gacha tickets
    const int gems = Core().asset()->gem();
    int closed = 0;
    EventPass::ReceiveRankRewards(GOLD, [&] { ++closed; });
    EXPECT_EQ(Core().asset()->gem(), gems + 200) << "paid without the premium pass";
    EXPECT_EQ(Core().asset()->Get(AssetKind::EventGachaTicket), 3);
    EXPECT_TRUE(Record().rcvedRankReward);
    EXPECT_FALSE(EventPass::HasRcvableRankReward(GOLD));
    ASSERT_EQ(rewardtest::Heard().back(), "ui:OpenUIPopEventRankResult");
    int rank = 0;
    EventPass::Callback onBtnReceive;
    ASSERT_TRUE(Tessary::TryCast(rewardtest::HearingUI::lastParams, rank, onBtnReceive));
    EXPECT_EQ(rank, 57);
    EXPECT_EQ(Heard("ui:OpenUIRewardPage"), 0) << "the page waits for the rank popup's receive";
    onBtnReceive();
    EXPECT_EQ(Heard("ui:OpenUIRewardPage"), 1);

    // What a restart finds: the reward paid and marked, so nothing is paid twice.
    User::Init();
    ASSERT_TRUE(User::Open());
    EXPECT_TRUE(Record().rcvedRankReward);
    EXPECT_EQ(Core().asset()->gem(), gems + 200);
    EventPass::ReceiveRankRewards(GOLD, nullptr);
    EXPECT_EQ(Core().asset()->gem(), gems + 200);
}

TEST_F(EventPassRulesTest, ARankWithoutABracketPaysNothingAndCountsAsReceived) {
    // Brackets that stop at rank 10 leave rank 57 without one.
    testsupport::TableFixtures sheets;
    sheets.Add<Tessary::Table::TableRankReward>(
        "RankReward",
        "DB_FIELD_NAMES,worldType,No,Rank,normalReward,normalRewardCount,premiumReward,premiumRewardCount\n"
        "DB_FIELD_TYPES,enum_WorldType,int,int,string,int,string,int\n"
        "RankReward_101,GoldMine,1,10,Reward_Asset_Gem,1000,Reward_Asset_EventGachaTicket,10\n");
    Record().exp = RivalScore(57);
    const int gems = Core().asset()->gem();
    EventPass::ReceiveRankRewards(GOLD, nullptr);
    EXPECT_EQ(Core().asset()->gem(), gems);
    EXPECT_TRUE(Record().rcvedRankReward);
    EXPECT_FALSE(EventPass::HasRcvableEventEndReward(GOLD));
}

TEST_F(EventPassRulesTest, TheEventWaitsInItsRewardablePhaseUntilTheEndRewardsAreReceived) {
    EXPECT_EQ(EventPass::GetState(), PassState::Opened);
    EXPECT_TRUE(EventPass::IsPassBuyable());
    Record().lv = 1;
    Record().exp = BigNum(10);
    // Mid-event the receive button does nothing.
    EventPass::OnBtnReceiveEvendEndReward(GOLD);
    EXPECT_EQ(Heard("ui:OpenUIPopEventResult"), 0);
    EXPECT_FALSE(Record().rcvedRankReward);

    Pass(100);
    EXPECT_EQ(EventPass::GetState(), PassState::Rewardable);
    EXPECT_TRUE(EventPass::IsPassBuyable());
    Pass(1000);  // indefinitely, while something is left
    EXPECT_EQ(EventPass::GetState(), PassState::Rewardable);

    // Pass rewards pending: the result popup, with the world type.
    EventPass::OnBtnReceiveEvendEndReward(GOLD);
    ASSERT_EQ(rewardtest::Heard().back(), "ui:OpenUIPopEventResult");
    WorldType shown = WorldType::Main;
    ASSERT_TRUE(Tessary::TryCast(rewardtest::HearingUI::lastParams, shown));
    EXPECT_EQ(shown, GOLD);
    EventPass::ReceiveAllPassRewards(GOLD, nullptr);

    // Only the rank left: received directly.
    EventPass::OnBtnReceiveEvendEndReward(GOLD);
    EXPECT_TRUE(Record().rcvedRankReward);
    EXPECT_EQ(rewardtest::Heard().back(), "ui:OpenUIPopEventRankResult");
    // Nothing left: the event ends at the next reading, and the pass can no longer be bought.
    EXPECT_EQ(EventPass::GetState(), PassState::Closed);
    EXPECT_FALSE(EventPass::IsPassBuyable());
    EXPECT_EQ(Record().exp, BigNum());
}

TEST_F(EventPassRulesTest, ThePassIsNeverBuyableTwiceNorWhileLocked) {
    BuyPass();
    EXPECT_FALSE(EventPass::IsPassBuyable());
    progressRules->eventPassUnlocked = false;
    Core().rewardEtc()->SafeRemove("Reward_ETC_EventPassReward");
    EXPECT_EQ(EventPass::GetState(), PassState::Locked);
    EXPECT_FALSE(EventPass::IsPassBuyable());
}

}  // namespace
