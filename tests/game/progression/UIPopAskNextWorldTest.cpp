/*
 * Checks the popup that offers the move to the next world: which rewards it lists, when its button
 * is on and what pressing it starts. The tests shape the quest record, open the popup by message
 * for a world key, and press the button through a tap or by calling the view. The outcome is read
 * from GameSceneManager, which tells whether a scene change is running, from the player's main
 * world key, and from whether the popup is still open.
 */
#include <gtest/gtest.h>

#include <string>

#include "ProgressionRun.h"
#include "Tessary/Config/GameConfig.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/State/GameStateManager.h"
#include "modes/GameSceneManager.h"
#include "modes/LobbyReadyState.h"
#include "modes/MiniGameReadyState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "ui/progression/UIPopAskNextWorldParam.h"
#include "ui/progression/UIPopAskNextWorldState.h"
#include "ui/progression/UISlotWorldReward.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "userdata/Quests.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"
#include "tables/World.h"

using namespace progressiontest;

namespace {

constexpr const char* POPUP = "UIRootLobby/Popup/UIPopAskNextWorld(Clone)/";

class UIPopAskNextWorldTest : public ProgressionRun {
protected:
    // Steps six frames (0.1 s at 60 per second) before looking for the popup. Returns null when it
    // did not come up, so callers assert on the result before using it.
    UIPopAskNextWorldView* Open(const std::string& worldKey) {
        Tessary::UIStateManager::Send(EventName::UI::OpenUIPopAskNextWorld, UIPopAskNextWorldParam::Create(worldKey));
        Step(0.1);
        auto* state = Popup<UIPopAskNextWorldState>();
        return state != nullptr ? state->View() : nullptr;
    }
    // The count is how many quests are marked done, which lets a test stop one short: 8 leaves
    // World_1_1 uncleared.
    static void Clear(const std::string& worldKey, int count) {
        User::data()->quests()->OnCheatAllQuestClear(worldKey, count);
    }
    // A missing key reads as an empty string, so a comparison fails plainly instead of throwing.
    static std::string World() { return User::data()->world()->GetWorldKey(WorldType::Main).value_or(""); }
};

}  // namespace

TEST_F(UIPopAskNextWorldTest, AnUnclearedWorldShowsWhatTheMoveYieldsWithTheMoveOff) {
    UIPopAskNextWorldView* view = Open("World_1_1");
    ASSERT_NE(view, nullptr);
    // The mini-game's golden nuts of this world, both entry rewards of the next.
    EXPECT_EQ(view->rewardMiniGame->reward().key, "Reward_Asset_GoldNut");
    EXPECT_EQ(view->rewardMiniGame->txtCount->text(), "x30");
    EXPECT_TRUE(view->rewardWorldEnter_1->gameObject()->activeSelf());
    EXPECT_EQ(view->rewardWorldEnter_1->txtCount->text(), "x100");
    EXPECT_TRUE(view->rewardWorldEnter_2->gameObject()->activeSelf());
    EXPECT_EQ(view->rewardWorldEnter_2->reward().key, "Reward_Asset_GoldHammer");

    // Eight of nine quests: the off look, and a tap does nothing.
    Clear("World_1_1", 8);
    // The popup was drawn before these quests were cleared, so it is redrawn by hand to take the
    // eight into account.
    view->OnRefresh();
    EXPECT_FALSE(view->toggler->_toggle);
    // The lit look is a child node of the button. It is hidden here while the button itself is
    // still there to be tapped.
    EXPECT_FALSE(Probe(std::string(POPUP) + "BtnNextWorld/On").Shown());
    Probe(std::string(POPUP) + "BtnNextWorld").Tap(*run.engine);
    EXPECT_NE(Popup<UIPopAskNextWorldState>(), nullptr);
    EXPECT_FALSE(GameSceneManager::Instance()->IsChanging());
    EXPECT_EQ(World(), "World_1_1");
}

TEST_F(UIPopAskNextWorldTest, TwoTapsOnACleardWorldMakeOneMoveThroughTheMiniGame) {
    Clear("World_1_1", Tables::World::Get("World_1_1")->questRequireCount());
    UIPopAskNextWorldView* view = Open("World_1_1");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->toggler->_toggle);
    EXPECT_TRUE(Probe(std::string(POPUP) + "BtnNextWorld/On").Shown());
    // Both calls come without a frame between them, so the second arrives when the move has
    // already begun. A second move would show as a world key beyond World_1_2.
    view->OnClickBtnNextWorld();
    view->OnClickBtnNextWorld();
    EXPECT_TRUE(GameSceneManager::Instance()->IsChanging());
    // Accepts either the mini-game's ready state or the end of the change, so the wait cannot hang
    // if the ready state passes between two polls. The next wait then sees the change through.
    ASSERT_TRUE(run.RunUntil([] { return Tessary::GameStateManager::Instance()->IsState<MiniGameReadyState>() ||
                                          !GameSceneManager::Instance()->IsChanging(); }));
    ASSERT_TRUE(run.RunUntil([] { return !GameSceneManager::Instance()->IsChanging(); }));
    EXPECT_EQ(Popup<UIPopAskNextWorldState>(), nullptr);
    // The player record names the next world once; the mini-game plays the world left.
    EXPECT_EQ(World(), "World_1_2");
}

TEST_F(UIPopAskNextWorldTest, WithTheMiniGameSkippedTheMoveGoesStraightToTheLobby) {
    GameConfig::Instance()->SkipMiniGame = true;
    Clear("World_1_1", Tables::World::Get("World_1_1")->questRequireCount());
    UIPopAskNextWorldView* view = Open("World_1_1");
    ASSERT_NE(view, nullptr);
    view->OnClickBtnNextWorld();
    bool sawMiniGame = false;
    ASSERT_TRUE(run.RunUntil([&sawMiniGame] {
        // Sampled on every poll and kept with |=, since the state could come and go before the
        // change ends and a single look afterwards would miss it.
        sawMiniGame |= Tessary::GameStateManager::Instance()->IsState<MiniGameReadyState>();
        return !GameSceneManager::Instance()->IsChanging();
    }));
    EXPECT_FALSE(sawMiniGame);
    EXPECT_EQ(World(), "World_1_2");
    GameConfig::Instance()->SkipMiniGame = false;
}

TEST_F(UIPopAskNextWorldTest, AtTheLastWorldTheMoveStaysOffAndIsLogged) {
    const std::string last = "World_5_11";
    // 99 is far above the nine quests of World_1_1, so that the lack of a next world, not
    // unfinished quests, is what holds the move off.
    Clear(last, 99);
    UIPopAskNextWorldView* view = Open(last);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(run.log->Contains(platform::LogLevel::Warning, "has no next world"));
    EXPECT_FALSE(view->toggler->_toggle);
    // With no next world there are no entry rewards to list, so both slots are hidden rather than
    // drawn empty.
    EXPECT_FALSE(view->rewardWorldEnter_1->gameObject()->activeSelf());
    EXPECT_FALSE(view->rewardWorldEnter_2->gameObject()->activeSelf());
    // Calling the handler directly goes past the button's off look, so the handler itself has to
    // refuse.
    view->OnClickBtnNextWorld();
    EXPECT_FALSE(GameSceneManager::Instance()->IsChanging());
    EXPECT_NE(Popup<UIPopAskNextWorldState>(), nullptr);
}
