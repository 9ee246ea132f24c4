/*
 * Plays the mini-game on its real board by touching it directly until the quota of nuts is
 * reached. SetUp goes through the scene change and then finds the board and its clicker below the
 * holder, so touches pass through the same objects as in play. The test compares piles broken,
 * nuts of the run and nuts owned.
 */
#include <gtest/gtest.h>

#include "MiniGameRun.h"
#include "Tessary/Event/EventName.h"
#include "flow/RuntimeDataManager.h"
#include "modes/MiniDismantle.h"
#include "modes/MiniGameHolder.h"
#include "modes/MiniGameRunState.h"
#include "ui/progression/ProgressionScenes.h"
#include "userdata/Asset.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

using namespace progressiontest;

namespace {

// The first world's mini-game (a goal of 30 golden nuts) on its own board, entered from the lobby.
class MiniGameBoardTest : public ProgressionRun {
protected:
    void SetUp() override {
        ProgressionRun::SetUp();
        ProgressionScenes::ToMiniGame("World_1_1", nullptr);
        // The board is looked up only after this state is reached, since the holder must exist by
        // then.
        ASSERT_TRUE(run.RunUntil([] { return Tessary::GameStateManager::Instance()->IsState<MiniGameRunState>(); }));
        MiniGameHolder* holder = MiniGameHolder::In();
        ASSERT_NE(holder, nullptr);
        board = holder->factoryHolder->gameObject()->GetComponentInChildren<MiniDismantle>();
        ASSERT_NE(board, nullptr);
        clicker = board->gameObject()->GetComponentInChildren<MiniViewClicker>();
        ASSERT_NE(clicker, nullptr);
    }
    MiniDismantle* board = nullptr;
    MiniViewClicker* clicker = nullptr;
};

TEST_F(MiniGameBoardTest, EveryPileBrokenPaysItsNutsAndANewPileStandsUntilTheQuota) {
    const int nutsBefore = User::data()->asset()->Get(AssetKind::GoldNut);
    // Damage this large breaks a pile with a single touch, so touches and piles can be counted
    // against each other.
    board->Model().touchDmg = Tessary::BigNum(1e30);  // a pile a touch
    int piles = 0;
    // The cap of 100 touches ends the loop even if the nuts stop coming; 30 are expected to do.
    for (int touches = 0; touches < 100 && RuntimeDataManager::In()->miniGameGoldNut < 30; ++touches) {
        const int broken = board->Model().destructionJunkCount;
        ASSERT_TRUE(clicker->OnTouchEnter({}));
        if (board->Model().destructionJunkCount != broken) ++piles;
    }
    EXPECT_EQ(piles, 30) << "one nut a pile";
    EXPECT_EQ(RuntimeDataManager::In()->miniGameGoldNut, 30);
    EXPECT_EQ(User::data()->asset()->Get(AssetKind::GoldNut), nutsBefore + 30);
    EXPECT_EQ(Ear::Count(EventName::MiniGame::OnGetMaxCount), 1);
    // The junk object stays after the quota but takes no more hits, so the extra touch below must
    // leave the count at 30.
    ASSERT_NE(board->Model().junk.get(), nullptr);
    EXPECT_FALSE(board->Model().junk->IsHitReady()) << "no pile after the quota";
    clicker->OnTouchEnter({});
    EXPECT_EQ(board->Model().destructionJunkCount, 30);
}

}  // namespace
