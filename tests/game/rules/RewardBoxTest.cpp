/*
 * RewardBox gathers rewards in two forms at once: lists by reward key for showing, and sums by
 * target for granting. Add() does the sorting, the merging, the drawing of gachas and the marking
 * of new cards; ToUserData() then writes the sums to the player's record, sends refresh events and
 * saves. The tests therefore look at the box after Add() and at the record, the event log and the
 * save folder after ToUserData(). The last test reaches the same grant through the registered
 * neighbour interface.
 */
#include "rules/RewardBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "rules/PlayNeighbours.h"
#include "platform/engine/LogCapture.h"
#include "rules/IDiscountPackage.h"
#include "rules/IRewardGrant.h"
#include "rules/ProgressionNeighbours.h"
#include "game/rules/RewardKeys.h"
#include "support/FakeRewardNeighbours.h"
#include "support/SheetTables.h"
#include "tables/Managers.h"
#include "tables/generated/TableGacha.h"
#include "userdata/Asset.h"
#include "userdata/Bigset.h"
#include "userdata/ManagerInfo.h"
#include "userdata/PetInfo.h"
#include "userdata/RewardEtc.h"

using Tessary::BigNum;

namespace {

using Lines = std::vector<std::string>;

using testsupport::RewardKeys;

class RewardBoxTest : public rewardtest::RewardRulesTest {
protected:
    // Counts the entries in the save folder, which is enough to tell whether a grant wrote a save.
    size_t SavedFiles() const {
        size_t n = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(saveFolder.path())) ++n;
        return n;
    }
};

// The two gem rewards share a key and merge to 5 + 7 = 12 in both forms. The two pickaxe rewards
// have different keys but one target, so they stay apart in rAssets and become 3 + 4 = 7 in asset.
TEST_F(RewardBoxTest, RewardsMergeByKeyForShowingAndByTargetForGranting) {
    RewardBox box;
    box.Add("Reward_Asset_Gem", BigNum(5)).Add("Reward_Asset_Gem", BigNum(7));
    // Two rows of one target: two entries shown, one summed grant.
    box.Add("Reward_Asset_PickAxe", BigNum(3)).Add(RewardInfo("Reward_Asset_SecondPickAxe", BigNum(4)));
    EXPECT_EQ(RewardKeys(box.rAssets),
              (Lines{"Reward_Asset_Gem=12", "Reward_Asset_PickAxe=3", "Reward_Asset_SecondPickAxe=4"}));
    EXPECT_EQ(box.asset.at("Gem"), 12);
    EXPECT_EQ(box.asset.at("PickAxe"), 7);

    recorder->events.clear();
    box.ToUserData(Contents::Shop);
    EXPECT_EQ(Core().asset()->gem(), 12);
    EXPECT_EQ(Core().asset()->Get(AssetKind::PickAxe), 7);
    // One log line with 12, not one with 5 and another with 7, shows that the summed value is what
    // gets written.
    EXPECT_EQ(std::count(recorder->events.begin(), recorder->events.end(), "log:addAsset:Gem:12"), 1);
    // Granting leaves the box as it was, for the popup that shows it.
    EXPECT_EQ(box.rAssets.size(), 3u);
}

TEST_F(RewardBoxTest, OnlyCardsThePlayerLacksAreNewAndEachOnlyOnce) {
    // Ownership must be on the record before the box is filled, because newCards is already
    // settled after Add(), before anything is granted.
    Core().manInfo()->AddManager("Managers_1", 1);
    Core().petInfo()->AddPet("Pet_1");
    RewardBox box;
    box.Add("Reward_Managers_1", BigNum(2))
        .Add("Reward_Managers_2", BigNum(1))
        .Add("Reward_Managers_2", BigNum(1))
        .Add("Reward_Pet_1", BigNum(1))
        .Add("Reward_Pet_2", BigNum(1))
        .Add("Reward_Pet_2", BigNum(1));
    EXPECT_EQ(box.newCards, (Lines{"Managers_2", "Pet_2"}));
    EXPECT_EQ(RewardKeys(box.rPets), (Lines{"Reward_Pet_1=1", "Reward_Pet_2=2"}));

    // Taken just before the grant, so the difference of 10 is what the already owned Pet_1 was
    // exchanged for; the second unit of Pet_2 adds no coins.
    const int coins = Core().asset()->Get(AssetKind::PetCoin);
    box.ToUserData(Contents::Shop);
    EXPECT_EQ(Core().manInfo()->GetCount("Managers_2"), 2);
    // The owned pet turns into pet coins; the new one is owned once, whatever its count.
    EXPECT_TRUE(Core().petInfo()->HasPet("Pet_2"));
    EXPECT_EQ(Core().asset()->Get(AssetKind::PetCoin), coins + 10);
}

TEST_F(RewardBoxTest, GrantsInOrderSendsTheRefreshesOfWhatChangedAndSaves) {
    Listen();
    RewardBox box;
    // The rewards are added in an order that differs from the grant's, to show that the box sets
    // its own: managers, pets, assets, then bigset values.
    box.Add("Reward_Bigset_Money", BigNum(500))
        .Add("Reward_Asset_Gem", BigNum(3))
        .Add("Reward_ETC_NoADS", BigNum(1))
        .Add("Reward_Pet_7", BigNum(1))
        .Add("Reward_Managers_4", BigNum(1));
    recorder->events.clear();
    box.ToUserData(Contents::Shop);
    EXPECT_EQ(recorder->events, (Lines{"log:manager:Managers_4:1", "log:pet:Pet_7", "dirty", "log:addAsset:Gem:3",
                                       "dirty", "log:addBigset:Money"}));
    EXPECT_TRUE(Core().rewardEtc()->HasNoAds());
    // Each kind of change is announced to the game side first and then to the screens. The pet and
    // the ETC reward add no pair of their own to this list.
    EXPECT_EQ(rewardtest::Heard(), (Lines{"game:RefreshAsset", "ui:RefreshAsset", "game:RefreshBigset",
                                          "ui:RefreshBigset", "game:RefreshManager", "ui:RefreshManager"}));

    rewardtest::Heard().clear();
    RewardBox managersOnly;
    managersOnly.Add("Reward_Managers_5", BigNum(1)).ToUserData(Contents::Shop);
    EXPECT_EQ(rewardtest::Heard(), (Lines{"game:RefreshManager", "ui:RefreshManager"}));
}

TEST_F(RewardBoxTest, AnEmptyBoxSendsNothingAndStillSaves) {
    Listen();
    // The folder has to be empty beforehand, or a file found after the call would prove nothing.
    ASSERT_EQ(SavedFiles(), 0u);
    RewardBox().ToUserData(Contents::Shop);
    EXPECT_TRUE(rewardtest::Heard().empty());
    EXPECT_GT(SavedFiles(), 0u);
}

TEST_F(RewardBoxTest, TheBallBonusAddsTheBallsTheClearedQuestsMissed) {
    ballBonus->count = 10;
    RewardBox box;
    // The bonus is worked out while adding: one unit with a count of 10 lists the ETC reward
    // itself and also 10 balls as an asset.
    box.Add("Reward_ETC_EventQuestBallBonus", BigNum(1));
    EXPECT_EQ(RewardKeys(box.rEtcs), (Lines{"Reward_ETC_EventQuestBallBonus=1"}));
    EXPECT_EQ(RewardKeys(box.rAssets), (Lines{"Reward_Asset_PachinkoBall=10"}));
    ballBonus->count = 0;
    RewardBox none;
    none.Add("Reward_ETC_EventQuestBallBonus", BigNum(1));
    // A count of 0 adds no entry at all, rather than an entry of zero balls.
    EXPECT_TRUE(none.rAssets.empty());
}

TEST_F(RewardBoxTest, BadRewardsAreSkippedRefusedOrHeldWithinTheCount) {
    platform::LogCapture log;
    RewardBox box;
    // An unknown key and an empty key each leave a warning and no entry, and the chain of Add()
    // calls goes on. The key in the throwing call below is refused outright.
    box.Add("Reward_Nowhere", BigNum(5)).Add("", BigNum(1));
    EXPECT_TRUE(box.IsEmpty());
    EXPECT_GE(log.Count(platform::LogLevel::Warning), 2u);
    EXPECT_THROW(box.Add("Reward_Pet_DinamicPet", BigNum(1)), std::out_of_range);

    box.Add("Reward_Asset_Gem", BigNum(1e12)).Add("Reward_Asset_Gem", BigNum(5));
    // 1e12 does not fit an int, so the sum is held at 2147483647, and the 5 added afterwards
    // neither wraps it round nor changes it.
    EXPECT_EQ(box.asset.at("Gem"), std::numeric_limits<int>::max());
}

class RewardBoxGachaTest : public RewardBoxTest {
protected:
    // Each minimum in the row equals its maximum, which takes chance out of the amounts. The
    // per-values of 0, 0 and 1.0 leave the rare group as the one drawn, and the second side reward
    // is empty.
    void SetUp() override {
        RewardBoxTest::SetUp();
        // Always two cards of one rare manager, and one gem beside them.
        sheets.Use<Tessary::Table::TableGacha>(
            "Gacha",
            "DB_FIELD_NAMES,worldType,gachaType,target,legendCountMin,legendCountMax,legendMin,legendMax,"
            "legendPerValue,"
            "epicCountMin,epicCountMax,epicMin,epicMax,epicPerValue,rareCountMin,rareCountMax,rareMin,rareMax,"
            "rarePerValue,rewardKey_1,rewardMin1,rewardMax1,rewardKey_2,rewardMin2,rewardMax2\n"
            "DB_FIELD_TYPES,enum_WorldType,enum_GachaType,string,int,int,int,int,float,int,int,int,int,float,int,int,"
            "int,int,float,string,int,int,string,int,int\n"
            "Gacha_Main_Manager_Normal,Main,Manager,Sale,1,1,1,1,0,1,1,1,1,0,1,1,2,2,1.0,Reward_Asset_Gem,1,1,,0,0\n");
    }
    testsupport::SheetTables sheets;
};

TEST_F(RewardBoxGachaTest, AGachaDrawsOncePerUnitAndAddsItsSideRewardsEachTime) {
    RewardBox none;
    // Zero units means no draw, and so no side gem either.
    none.Add("Reward_Main_Gacha_1", BigNum(0)).ToUserData(Contents::Shop);
    EXPECT_TRUE(none.IsEmpty());

    RewardBox box;
    box.Add("Reward_Main_Gacha_1", BigNum(3));
    int cards = 0;
    // Which manager comes out may differ between draws, so only the line and the total are
    // checked: three draws of two cards make 6, and one gem per draw makes 3.
    for (const auto& [key, count] : box.managers) {
        EXPECT_EQ(Tables::Managers::GetManagerFacType(key), FactoryType::Sale) << key;
        cards += count;
    }
    EXPECT_EQ(cards, 6);
    EXPECT_EQ(box.asset.at("Gem"), 3);
    // The drawn managers are listed as manager rewards, each new one marked new.
    EXPECT_EQ(box.rManagers.size(), box.managers.Count());
    // Every drawn manager counts as new because this test gives the player none beforehand; a
    // manager drawn twice is still listed once.
    EXPECT_EQ(box.newCards.size(), static_cast<size_t>(box.managers.Count()));
}

}  // namespace

namespace {

class RewardBoxGrantTest : public rewardtest::RewardRulesTest {};

TEST_F(RewardBoxGrantTest, TheGameRegistersTheBoxAsTheRewardGrantAndTheShopAsTheDiscountOffer) {
    // Fills the neighbour slots that the rest of the test reads, so it has to run before either of
    // them is used.
    ProgressionNeighbours::RegisterGame();
    ASSERT_NE(ProgressionNeighbours::rewardGrant(), nullptr);
    ASSERT_NE(PlayNeighbours::discountPackage(), nullptr);
    // Two separate gem rewards go in and a single addition of 12 is logged, followed by a save:
    // the same merging and saving as with a box used directly.
    ProgressionNeighbours::rewardGrant()->Grant(
        {RewardInfo("Reward_Asset_Gem", BigNum(5)), RewardInfo("Reward_Asset_Gem", BigNum(7))}, Contents::WorldReward);
    EXPECT_EQ(Core().asset()->gem(), 12);
    EXPECT_EQ(std::count(recorder->events.begin(), recorder->events.end(), "log:addAsset:Gem:12"), 1);
    EXPECT_FALSE(std::filesystem::is_empty(saveFolder.path()));
}

}  // namespace
