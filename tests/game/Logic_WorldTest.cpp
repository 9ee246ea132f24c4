/*
 * Checks moving between worlds, the entry rewards, the review prompt and the mini-game's damage.
 * Moves are confirmed by reading the main world's key back from the player's record. For the entry
 * rewards, a recording grant stands in for the real payout and notes whether the reward was
 * already marked as received when the payout ran.
 */
#include "rules/Logic_World.h"

#include <gtest/gtest.h>

#include "platform/engine/LogCapture.h"
#include "rules/IRewardGrant.h"
#include "rules/Logic_Minigame.h"
#include "support/ProgressionTest.h"
#include "userdata/UserConfig.h"
#include "userdata/World.h"

using Tessary::BigNum;

namespace {

// Records each grant with whether the entry rewards were already marked received when it ran.
struct RecordingGrant : IRewardGrant {
    // Has to be set before Grant runs, since the mark is looked up under this key.
    std::string worldKey;
    std::vector<std::vector<std::string>> grants;
    std::vector<bool> markedAtGrant;
    void Grant(const std::vector<RewardInfo>& rewards, Contents contents) override {
        EXPECT_EQ(contents, Contents::WorldReward);
        std::vector<std::string> lines;
        // Going through double to int gives plain text such as "Reward_Asset_Gem:100"; that suits
        // the small whole amounts used here.
        for (const auto& r : rewards) lines.push_back(r.key + ":" + std::to_string(static_cast<int>(static_cast<double>(r.amount))));
        grants.push_back(lines);
        markedAtGrant.push_back(User::data()->world()->IsRcvedWorldReward(worldKey));
    }
};

class Logic_WorldTest : public testsupport::ProgressionTest {
protected:
    std::string MainWorld() { return core().world()->GetWorldKey(WorldType::Main).value_or(""); }
};

}  // namespace

TEST_F(Logic_WorldTest, ClearingMovesOnInTheChapterThenToTheNextChapterAndStopsAfterTheLast) {
    // A new player starts in World_1_1, so the first clear leads to World_1_2.
    Logic_World::ClearWorld(WorldType::Main);
    EXPECT_EQ(MainWorld(), "World_1_2");
    User::NewWorld("World_1_7");  // the last world of the first chapter
    Logic_World::ClearWorld(WorldType::Main);
    EXPECT_EQ(MainWorld(), "World_2_1");
    EXPECT_EQ(core().world()->GetChapterKey(WorldType::Main), "Chapter_2");

    User::NewWorld("World_5_11");  // the last world there is
    // Capturing begins after the set-up, so only messages from the clear below are counted.
    platform::LogCapture log;
    Logic_World::ClearWorld(WorldType::Main);
    EXPECT_EQ(MainWorld(), "World_5_11");
    EXPECT_GE(log.Count(platform::LogLevel::Error), 1u);
}

TEST_F(Logic_WorldTest, AMoveByPositionOutsideTheTableChangesNothing) {
    // Positions start at 1 and run on across chapters: the first chapter has seven worlds, so 8 is
    // World_2_1.
    Logic_World::MoveWorldToIdx(8);
    EXPECT_EQ(MainWorld(), "World_2_1");
    for (const int outside : {0, -1, 53}) {
        // A new capture for each position keeps the count at exactly one error per rejected move.
        platform::LogCapture log;
        Logic_World::MoveWorldToIdx(outside);
        EXPECT_EQ(MainWorld(), "World_2_1") << outside;
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u) << outside;
    }
}

TEST_F(Logic_WorldTest, TheFirstWorldOffersNoEntryRewardAndReviewsAreAskedInTheirWorldsOnce) {
    EXPECT_FALSE(Logic_World::IsRcvableWorldEnterReward("World_1_1"));
    User::NewWorld("World_1_2");
    EXPECT_TRUE(Logic_World::IsRcvableWorldEnterReward("World_1_2"));
    core().world()->ReceiveWorldReward("World_1_2");
    EXPECT_FALSE(Logic_World::IsRcvableWorldEnterReward("World_1_2"));

    EXPECT_FALSE(Logic_World::IsShowReview("World_1_1"));
    EXPECT_TRUE(Logic_World::IsShowReview("World_1_2"));
    EXPECT_TRUE(Logic_World::IsShowReview("World_2_1"));
    // Reviewing is remembered for the player, not per world.
    core().userConfig()->SetReview();
    EXPECT_FALSE(Logic_World::IsShowReview("World_1_2"));
}

TEST_F(Logic_WorldTest, EntryRewardsArePaidTogetherWithTheirMarkSoAQuitBeforeTheLastPopupPaysNothingTwice) {
    auto grant = std::make_shared<RecordingGrant>();
    grant->worldKey = "World_1_2";
    User::NewWorld("World_1_2");
    // The popups show the rewards; quitting while the second is open saves the state as it was before them.
    const std::string savedAtQuit = User::ToJson();
    // The mark must not be set when nothing can be paid, or the player would lose the reward for
    // good.
    EXPECT_FALSE(Logic_World::ReceiveWorldEnterReward("World_1_2"));  // no grant registered: nothing paid, no mark
    EXPECT_TRUE(Logic_World::IsRcvableWorldEnterReward("World_1_2"));

    ASSERT_TRUE(User::FromJson(savedAtQuit));  // the next start
    ProgressionNeighbours::rewardGrant(grant);
    EXPECT_TRUE(Logic_World::IsRcvableWorldEnterReward("World_1_2"));
    EXPECT_TRUE(Logic_World::ReceiveWorldEnterReward("World_1_2"));
    EXPECT_EQ(grant->grants,
              (std::vector<std::vector<std::string>>{{"Reward_Asset_Gem:100", "Reward_Asset_GoldHammer:5"}}));
    // The mark is already set while the grant runs, so a save made during the payout cannot offer
    // the reward again.
    EXPECT_EQ(grant->markedAtGrant, std::vector<bool>{true});
    EXPECT_FALSE(Logic_World::ReceiveWorldEnterReward("World_1_2"));
    EXPECT_EQ(grant->grants.size(), 1u);
}

TEST_F(Logic_WorldTest, TheMiniGameTouchGrowsByItsRatePerProfitLevel) {
    EXPECT_EQ(Logic_Minigame::GetMinigameDamage(1), BigNum(10));
    const double rate = static_cast<double>(1.15f);
    // Level 1 gives the base of 10, so level 3 is two steps up: 10 * 1.15 * 1.15, about 13.225.
    EXPECT_NEAR(static_cast<double>(Logic_Minigame::GetMinigameDamage(3)), 10.0 * rate * rate, 1e-6);
}
