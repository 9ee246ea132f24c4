/*
 * Drives whole pachinko games through bus messages and reads the outcome from the player's ball
 * count, the play record, the balls on the board and the journal. Balls are dropped by hand, by
 * the automatic routine or free from a skill, and leave by a gift box, by the sweep of escaped
 * balls or with the close. A close can be forced, or reserved until the board is empty. Waits are
 * passed with Step, so each test sets how long a routine has run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Tessary/Text/StringEx.h"
#include "events/PachinkoBoardTemplates.h"
#include "platform/engine/LogCapture.h"
#include "tests/game/events/PachinkoWorld.h"

using namespace pachinkotest;

namespace {

class PachinkoGameTest : public PachinkoWorld {};

int Count(const std::vector<PachinkoBall*>& balls, BallType type) {
    return static_cast<int>(std::count_if(balls.begin(), balls.end(), [type](PachinkoBall* b) { return b->type == type; }));
}

}  // namespace

TEST_F(PachinkoGameTest, AStartOpensTheBoardOnceAndTheSubStateExitClosesIt) {
    ASSERT_NE(game, nullptr);
    ASSERT_NE(View(), nullptr);
    EXPECT_FALSE(View()->gameObject()->activeSelf());  // placed and hidden until a game opens
    EXPECT_FLOAT_EQ(View()->transform()->localScale().x, PachinkoGameView::BOARD_SCALE);
    SendGame(EventName::Event::OnOpenPachinkoGame);
    EXPECT_TRUE(View()->gameObject()->activeSelf());
    EXPECT_TRUE(play->isPlaying());
    ASSERT_NE(screen->CurPopup, nullptr);
    EXPECT_EQ(View()->giftBoxes[0]->key, "Pachinko_Common_1_GoldMine");

    platform::LogCapture log;
    SendGame(EventName::Event::OnOpenPachinkoGame);  // a second start is ignored: one popup, same record
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "ui:OpenUIPopPachinko"), 1);
    EXPECT_TRUE(log.Contains("PachinkoGameStart while a game plays is ignored"));

    SendGame(EventName::Event::OnClickDropBall);
    ASSERT_EQ(game->balls().size(), 1u);
    // Held as a plain pointer past the removal, which works because the ball goes back to the pool
    // and is not destroyed.
    PachinkoBall* ball = BallsOnBoard()[0];
    board.RemovePachinkoGame();  // the factory leaves the world mid-game
    EXPECT_FALSE(play->isPlaying());
    EXPECT_FALSE(ball->gameObject()->activeSelf());  // pooled
    EXPECT_EQ(Journal().back(), "ui:OnClosePachinkoGame");
    // Looked up afresh: the fixture's game member still has the old address after the removal.
    EXPECT_EQ(Game(), nullptr);
}

TEST_F(PachinkoGameTest, ADropSpendsOneBallAndNothingWithoutOne) {
    SendGame(EventName::Event::OnOpenPachinkoGame);
    Balls(1);
    SendGame(EventName::Event::OnClickDropBall);
    EXPECT_EQ(BallsHeld(), 0);
    EXPECT_EQ(View()->pachinkoBallCount->text(), StringEx::ToX(0));
    SendGame(EventName::Event::OnClickDropBall);
    EXPECT_EQ(game->balls().size(), 1u);
    EXPECT_EQ(play->useBallCount, 1);

    // With the automatic drop on the routine keeps waiting and dropping nothing; a manual drop is refused.
    Balls(2);
    // The message below carries no value, so the setting has to be changed first for the game to
    // find it.
    LocalDataSetting::pachinkoAuto(true);
    SendGame(EventName::Event::ToggleDropType);
    EXPECT_EQ(BallsHeld(), 1);  // the routine drops at once
    SendGame(EventName::Event::OnClickDropBall);
    EXPECT_EQ(BallsHeld(), 1);
    Step(SubState::PachinkoGame::spawnSpeed());
    EXPECT_EQ(BallsHeld(), 0);
    // Two more turns with no balls left: the total stays at 3, one by hand and two automatic, and
    // the routine runs on, ready for new balls.
    Step(SubState::PachinkoGame::spawnSpeed() * 2);
    EXPECT_EQ(play->useBallCount, 3);
    EXPECT_TRUE(game->autoGenCo.IsRunning());
}

TEST_F(PachinkoGameTest, TheDropStatsDecideTheBallsOfADrop) {
    struct Case {
        const char* what;
        double dubble, great, triple, big;
        int balls, x1, x2, x3;
    };
    // A chance of 2 is 200 %, so the result does not hang on the random seed. In the second row X3
    // is settled before X2 is tried, and the extras add up: 1 + 2 + 4 = 7 balls, 6 of them X1.
    const Case cases[] = {
        {"no stats: one X1", 0, 0, 0, 0, 1, 1, 0, 0},
        {"every chance over 100 %: X3 rolled first, 2 and 4 extra X1", 2, 2, 2, 2, 7, 6, 0, 1},
        {"X2 only", 2, 0, 0, 0, 1, 0, 1, 0},
    };
    SendGame(EventName::Event::OnOpenPachinkoGame);
    for (const Case& c : cases) {
        // Changed while the game is open, so the drop has to work from the present stats, not from
        // a copy taken at the opening.
        SetStats(c.dubble, c.great, c.triple, c.big);
        const int used = play->useBallCount;
        SendGame(EventName::Event::OnClickDropBall);
        const std::vector<PachinkoBall*> balls = BallsOnBoard();
        EXPECT_EQ(static_cast<int>(balls.size()), c.balls) << c.what;
        EXPECT_EQ(Count(balls, BallType::X1), c.x1) << c.what;
        EXPECT_EQ(Count(balls, BallType::X2), c.x2) << c.what;
        EXPECT_EQ(Count(balls, BallType::X3), c.x3) << c.what;
        EXPECT_EQ(play->useBallCount, used + 1) << c.what;  // one paid drop, however many balls
        // A forced close clears the balls at once; a reserved one would wait for them, and the
        // next case would count them too.
        SendGame(EventName::Event::OnForceClosePachinkoGame);
        SendGame(EventName::Event::OnOpenPachinkoGame);
    }
}

TEST_F(PachinkoGameTest, FreeBallsSpreadOneInEachSlotOfTheBoardWidth) {
    SendGame(EventName::Event::OnOpenPachinkoGame);
    View()->ballContainer->localPosition({0.3f, PachinkoBoardTemplates::LAUNCHER_Y, 0});
    Tessary::GameStateManager::Send(EventName::Event::OnPachinkoRewardSkill, BallType::X2, 4);
    const std::vector<PachinkoBall*> balls = BallsOnBoard();
    ASSERT_EQ(balls.size(), 4u);
    // The board runs from -offset to +offset and four balls get four equal slots: ball 0 lands
    // between -offset and -offset / 2, ball 1 between there and 0.
    const float w = 2 * View()->offset / 4;
    for (size_t i = 0; i < balls.size(); ++i) {
        const platform::Vector3 at = balls[i]->transform()->localPosition();
        EXPECT_GE(at.x, -View()->offset + w * static_cast<float>(i)) << i;  // whatever the launcher's x
        EXPECT_LE(at.x, -View()->offset + w * static_cast<float>(i + 1)) << i;
        EXPECT_FLOAT_EQ(at.y, PachinkoBoardTemplates::LAUNCHER_Y);
        EXPECT_EQ(balls[i]->type, BallType::X2);
    }
    EXPECT_EQ(play->useBallCount, 0);  // free balls are not counted
    EXPECT_EQ(BallsHeld(), 10);
}

TEST_F(PachinkoGameTest, AReservedCloseWaitsForTheLastBallThenOneSecond) {
    SendGame(EventName::Event::OnOpenPachinkoGame);
    SendGame(EventName::Event::OnReservationClose);  // no ball: closes at once
    EXPECT_FALSE(play->isPlaying());

    SendGame(EventName::Event::OnOpenPachinkoGame);
    SendGame(EventName::Event::OnClickDropBall);
    SendGame(EventName::Event::OnReservationClose);
    EXPECT_TRUE(game->IsReservationExit);
    SendGame(EventName::Event::OnClickDropBall);  // manual drops still count while the close waits
    ASSERT_EQ(game->balls().size(), 2u);
    // BallsOnBoard returns a copy, so RemoveBall can shrink the game's own list during the loop.
    for (PachinkoBall* ball : BallsOnBoard()) game->RemoveBall(ball);
    EXPECT_EQ(Journal().back(), "ui:touch off");  // no invitation to drop while closing
    // 0.9 s and then 1.1 s in all bracket the one-second wait, which starts when the last ball
    // goes.
    Step(0.9f);
    EXPECT_TRUE(play->isPlaying());
    Step(0.2f);
    EXPECT_FALSE(play->isPlaying());
    EXPECT_FALSE(View()->gameObject()->activeSelf());
}

TEST_F(PachinkoGameTest, ACancelKeepsTheGameAndResumesTheAutomaticDrop) {
    LocalDataSetting::pachinkoAuto(true);
    SendGame(EventName::Event::OnOpenPachinkoGame);
    EXPECT_EQ(game->balls().size(), 1u);
    SendGame(EventName::Event::OnReservationClose);
    EXPECT_FALSE(game->autoGenCo.IsRunning());
    game->RemoveBall(BallsOnBoard()[0]);
    // Half-way into the closing wait. With the 0.8 s after the cancel 1.3 s go by, so a wait left
    // running would have closed the game.
    Step(0.5f);
    SendGame(EventName::Event::OnClickCancelClose);
    Step(0.8f);
    EXPECT_TRUE(play->isPlaying());
    EXPECT_FALSE(game->IsReservationExit);
    EXPECT_TRUE(game->autoGenCo.IsRunning());
    // 10 - 2 = 8 also needs spawnSpeed to be longer than the 0.8 s step, or a third ball would
    // have gone.
    EXPECT_EQ(BallsHeld(), 8);  // one at the open, one as the drop resumed
}

TEST_F(PachinkoGameTest, AnEscapedBallIsSweptWhilePlaying) {
    SendGame(EventName::Event::OnOpenPachinkoGame);
    SendGame(EventName::Event::OnClickDropBall);
    PachinkoBall* ball = BallsOnBoard()[0];
    // Without gravity the ball stays at -1.5, under the -1.0 limit of IsEscapeBall, until the
    // sweep takes it.
    ball->GetComponent<platform::Rigidbody2D>()->gravityScale(0.0f);
    ball->transform()->localPosition({0.0f, -1.5f, 0.0f});  // fell past the board
    Step(5.1f);
    EXPECT_TRUE(game->balls().empty());
    EXPECT_FALSE(ball->gameObject()->activeSelf());
    EXPECT_EQ(Journal().back(), "ui:touch on");  // the board is empty: a drop is invited again
    EXPECT_TRUE(play->isPlaying());
}

TEST_F(PachinkoGameTest, ABallInAGiftBoxIsPaidOnceOnTheGameBusFirst) {
    SendGame(EventName::Event::OnOpenPachinkoGame);
    SendGame(EventName::Event::OnClickDropBall);
    PachinkoBall* ball = BallsOnBoard()[0];
    // Straight above the second fixed gift box (a flat 2 pick-axes), below the pins.
    ball->transform()->localPosition({-0.2f, PachinkoBoardTemplates::BOX_Y + 0.1f, 0.0f});
    const int pickAxes = User::data()->asset()->Get(AssetKind::PickAxe);
    Step(1.0f);
    EXPECT_EQ(User::data()->asset()->Get(AssetKind::PickAxe), pickAxes + 2);
    // The exact list checks order and number at once: the game has handled the ball before the UI
    // hears of it, and a repeated message on either bus would show.
    const std::vector<std::string> expected = {"game:OnEnterPachinkoBallRewardSlot", "ui:OnEnterPachinkoBallRewardSlot"};
    std::vector<std::string> seen;
    for (const std::string& line : Journal()) {
        if (line.find("OnEnterPachinkoBallRewardSlot") != std::string::npos) seen.push_back(line);
    }
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(game->balls().empty());
    EXPECT_EQ(play->asset.Get(AssetKind::PickAxe), 2);
}

TEST_F(PachinkoGameTest, ObjectsOfOtherLayersFallThroughTheGiftBoxesUnpaid) {
    SendGame(EventName::Event::OnOpenPachinkoGame);
    SendGame(EventName::Event::OnClickDropBall);
    PachinkoBall* ball = BallsOnBoard()[0];
    // The drop is the same as in the paid case but for the layer, so the layer alone decides that
    // nothing is paid. The ball also stays on the game's list.
    ball->gameObject()->layer(0);
    ball->transform()->localPosition({-0.2f, PachinkoBoardTemplates::BOX_Y + 0.1f, 0.0f});
    const int pickAxes = User::data()->asset()->Get(AssetKind::PickAxe);
    Step(1.0f);
    EXPECT_EQ(User::data()->asset()->Get(AssetKind::PickAxe), pickAxes);
    EXPECT_EQ(game->balls().size(), 1u);
}
