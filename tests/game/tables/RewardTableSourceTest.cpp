/*
 * Loads the small reward sheet, gives the sound service a table-backed reward source and checks
 * which sound key, if any, comes back for each reward key.
 */
#include <gtest/gtest.h>

#include <memory>

#include "flow/FlowNeighbours.h"
#include "flow/SoundManager.h"
#include "game/tables/ShopSheets.h"
#include "support/FreshEngineTest.h"
#include "support/SheetTables.h"
#include "tables/RewardTableSource.h"
#include "tables/generated/TableReward.h"

namespace {

class RewardTableSourceTest : public testsupport::FreshEngineTest {
protected:
    testsupport::SheetTables sheets;
};

TEST_F(RewardTableSourceTest, SoundServiceReadsTheRewardRows) {
    sheets.Use<Tessary::Table::TableReward>("Reward", shopsheets::Reward());
    FlowNeighbours::rewardTable(std::make_shared<RewardTableSource>());
    EXPECT_EQ(SoundManager::GetRewardSfxKey("Reward_Asset_Gem"), "Sound_Sfx_Reward_Gem");
    EXPECT_EQ(SoundManager::GetRewardSfxKey("Reward_Main_Gacha_1"), "Sound_Sfx_Reward_Common");
    EXPECT_EQ(SoundManager::GetRewardSfxKey("Reward_None"), std::nullopt);
    // The source is registered through a static call, so it is cleared here rather than left for
    // later tests.
    FlowNeighbours::rewardTable(nullptr);
}

}  // namespace
