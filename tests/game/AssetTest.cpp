/*
 * Pins down the currency bag of the save: which kinds a new player's record holds, how amounts are
 * added and limited, and how old entries are moved to current kinds on opening. It also fixes what
 * a new world and the end of an event take away, and which kinds have a reward key. Amounts are
 * 32-bit numbers under string keys, reached through AssetKind or the raw key. Most expectations
 * set distinct amounts first, so that a wrong reset or a lost addition shows in the sum.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/LogCapture.h"
#include "support/FakeRecordNeighbours.h"
#include "userdata/Asset.h"
#include "userdata/SaveData.h"

using UserData::Asset;
using UserData::AssetEx;

namespace {

class AssetTest : public testsupport::RecordTest {};

// Builds a new player's bag in two steps, Init() and then SetStartData(); a plain Asset holds no
// entries at all.
Asset StartAsset() {
    Asset asset;
    asset.Init();
    asset.SetStartData();
    return asset;
}

}  // namespace

TEST_F(AssetTest, ANewPlayerHoldsEveryStoredKindAtZeroInKindOrder) {
    // The exact text matters: names and order belong to the save format, and kinds at zero are
    // written out too.
    EXPECT_EQ(UserData::SaveData::ToJson(StartAsset()),
              R"({"Scrap":0,"Gem":0,"GoldHammer":0,"GoldNut":0,"MissingGoldNut":0,"EventScrap":0,"PickAxe":0,)"
              R"("PachinkoBall":0,"GachaTicket":0,"PremiumGachaTicket":0,"SpecialGachaTicket":0,)"
              R"("EventGachaTicket":0,"EventPremiumGachaTicket":0,"EventSpecialGachaTicket":0,"LabPoint":0,)"
              R"("RushCard":0,"PetCoin":0,"Drill":0,"Cube":0,"GoldmineScrap":0,"DiamineScrap":0,"StarScrap":0})");
    Asset empty;
    EXPECT_EQ(empty.Get(AssetKind::Gem), 0);
    EXPECT_EQ(empty.Count(), 0);  // reading stores nothing
}

TEST_F(AssetTest, AmountsStopAtTheLimitsOfThirtyTwoBitsAndSayWhy) {
    constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
    constexpr int32_t MIN = std::numeric_limits<int32_t>::min();
    Asset asset;
    platform::LogCapture log;
    asset.Set(AssetKind::Gem, MAX - 1);
    // MAX - 1 + 5 is 2147483651, which does not fit; the stored and the returned amount both stop
    // at the maximum instead of wrapping to a negative one.
    EXPECT_EQ(asset.AddVal(AssetKind::Gem, 5), MAX);
    EXPECT_EQ(asset.gem(), MAX);
    asset.Set(AssetKind::GoldNut, MIN + 1);
    EXPECT_EQ(asset.SubVal(AssetKind::GoldNut, 10), MIN);
    // Scrap was never set and reads as 0. Subtracting the minimum gives 2147483648, so even a
    // subtraction can hit the upper limit.
    EXPECT_EQ(asset.SubVal(AssetKind::Scrap, MIN), MAX);  // 0 - MIN is one past the top
    // One warning for each of the three stopped amounts; the ordinary spend below logs none.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 3u);
    EXPECT_TRUE(log.Contains("Gem would reach 2147483651"));

    log.Clear();
    asset.Set(AssetKind::Cube, 3);
    EXPECT_EQ(asset.SubVal(AssetKind::Cube, 5), -2);  // a spend may still go below zero
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0u);
}

TEST_F(AssetTest, OpeningFoldsLegacyScrapOntoTodaysKindsAddingToWhatIsHeld) {
    Asset asset = StartAsset();
    // These old entries have bare numbers as keys, so they are set by string.
    asset.Set("27", 40);
    asset.Set("26", 7);
    asset.Set(AssetKind::GoldmineScrap, 9);
    asset.Set(AssetKind::EventScrap, 5);
    asset.Set(AssetKind::Scrap, 1);
    asset.OnOpenProcess();
    // Goldmine scrap takes in both the event scrap and entry "27": 9 + 5 + 40 is 54. Entry "26"
    // goes to plain scrap: 1 + 7 is 8.
    EXPECT_EQ(asset.goldmineScrap(), 9 + 5 + 40);
    EXPECT_EQ(asset.eventScrap(), 0);
    EXPECT_EQ(asset.scrap(), 8);
    EXPECT_FALSE(asset.ContainsKey("27"));
    EXPECT_FALSE(asset.ContainsKey("26"));

    // A second open finds nothing left to fold.
    asset.OnOpenProcess();
    EXPECT_EQ(asset.goldmineScrap(), 54);
    EXPECT_EQ(asset.scrap(), 8);
}

TEST_F(AssetTest, ANewWorldResetsOnlyItsOwnScrapAndAnEventEndTakesTheEventCurrencies) {
    Asset asset = StartAsset();
    // Filling all stored kinds with 3 makes a kept amount differ from a reset one.
    for (AssetKind kind : Asset::StoredKinds()) asset.Set(kind, 3);
    // The world key picks the scrap to clear: World_1000_2 clears star scrap, World_1_2 plain
    // scrap. A key that is not known throws instead of clearing nothing.
    asset.OnNewWorld("World_1000_2");
    EXPECT_EQ(asset.starScrap(), 0);
    EXPECT_EQ(asset.goldmineScrap(), 3);
    asset.OnNewWorld("World_1_2");
    EXPECT_EQ(asset.scrap(), 0);
    EXPECT_THROW(asset.OnNewWorld("World_Unknown"), std::out_of_range);

    asset.ClearEventMode();
    for (AssetKind kind :
         {AssetKind::EventScrap, AssetKind::PachinkoBall, AssetKind::PickAxe, AssetKind::Drill, AssetKind::Cube,
          AssetKind::EventGachaTicket, AssetKind::EventPremiumGachaTicket, AssetKind::EventSpecialGachaTicket,
          AssetKind::GoldmineScrap, AssetKind::DiamineScrap, AssetKind::StarScrap}) {
        EXPECT_EQ(asset.Get(kind), 0) << Asset::Key(kind);
    }
    // Plain scrap could not stand in this list, since entering World_1_2 already set it to 0.
    for (AssetKind kind : {AssetKind::Gem, AssetKind::GoldHammer, AssetKind::GoldNut, AssetKind::MissingGoldNut,
                           AssetKind::GachaTicket, AssetKind::LabPoint, AssetKind::RushCard, AssetKind::PetCoin}) {
        EXPECT_EQ(asset.Get(kind), 3) << Asset::Key(kind);
    }
}

TEST_F(AssetTest, RewardKeysAndTheKindsThatHaveNone) {
    EXPECT_EQ(AssetEx::ToReward(AssetKind::Gem), "Reward_Asset_Gem");
    // Two kinds share one reward key, so a reward key cannot be turned back into its kind with
    // certainty.
    EXPECT_EQ(AssetEx::ToReward(AssetKind::MissingGoldNut), "Reward_Asset_GoldNut");
    platform::LogCapture log;
    EXPECT_EQ(AssetEx::ToReward(AssetKind::Scrap), std::nullopt);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Wrong Kind Convert To Reward Scrap"));
    // A known kind without a reward gives an empty result and a warning, but a number outside the
    // lookup throws.
    EXPECT_THROW(AssetEx::ToReward(static_cast<AssetKind>(11)), std::out_of_range);
}

TEST_F(AssetTest, TempBagsComeBackEmpty) {
    auto bag = Asset::GetTemp();
    bag->Set(AssetKind::Gem, 5);
    // Moving the bag hands its ownership back. If it kept its Gem entry, one of the bags taken
    // below could show a count of 1.
    Asset::ReleaseTemp(std::move(bag));
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Asset::GetTemp()->Count(), 0);
}
