/*
 * Checks that the static questions of ShopTableState are answered from the open player's records
 * once the neighbours are registered. The tests write to the asset and pass records directly, then
 * ask through ShopTableState, so an answer has to come by way of the registered
 * RecordShopTableState. Where there is nothing to report, the answer is an empty string.
 */
#include <gtest/gtest.h>

#include "platform/engine/LogCapture.h"
#include "support/FakeProgressNeighbours.h"
#include "tables/ShopTableState.h"
#include "userdata/Asset.h"
#include "userdata/Pass.h"
#include "userdata/PlayerRecordNeighbours.h"
#include "userdata/RecordShopTableState.h"

namespace {

class RecordShopTableStateTest : public testsupport::ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        PlayerRecordNeighbours::Register();
    }
};

TEST_F(RecordShopTableStateTest, TheShopRulesReadThePlayersRecords) {
    ASSERT_NE(dynamic_cast<const RecordShopTableState*>(ShopTableState::Current()), nullptr);
    UserData::UserDataCore& c = core();
    c.asset()->Set(AssetKind::GachaTicket, 7);
    EXPECT_EQ(ShopTableState::GetAssetCount("GachaTicket"), 7);

    // The two passes keep separate lists of received rewards. GoldRushPass_2 is put into rushPass,
    // so the level pass question about that same key has to answer false.
    c.pass()->levelPass.RcvReward("LevelPass_1");
    c.pass()->rushPass.RcvReward("GoldRushPass_2");
    EXPECT_TRUE(ShopTableState::IsLevelPassReceived("LevelPass_1"));
    EXPECT_FALSE(ShopTableState::IsLevelPassReceived("GoldRushPass_2"));
    EXPECT_TRUE(ShopTableState::IsGoldRushPassReceived("GoldRushPass_2"));

    // The store lists no products, so it gives no price and the row's own is shown.
    EXPECT_EQ(ShopTableState::GetLocalizedPrice("inapp_con_gem_2"), "");
    // Passing an amount along does not make up for the missing product: the answer stays empty.
    EXPECT_EQ(ShopTableState::GetLocalizedPrice("inapp_con_gem_2", 50.0f), "");
}

TEST_F(RecordShopTableStateTest, ARolledPetIsReadAndAnUnrolledOneIsLogged) {
    // A pet is set for the Premium reward alone, which leaves Normal unrolled under the same pass
    // key. The lookup therefore depends on both the key and the reward type.
    core().pass()->eventPass.dPet.Set("EventPass_5", "Reward_Pet_3", EventRewardType::Premium);
    EXPECT_EQ(ShopTableState::GetDynamicPetReward("EventPass_5", EventRewardType::Premium), "Reward_Pet_3");
    platform::LogCapture log;
    EXPECT_EQ(ShopTableState::GetDynamicPetReward("EventPass_5", EventRewardType::Normal), "");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "No pet rolled yet for EventPass_5"));
}

}  // namespace
