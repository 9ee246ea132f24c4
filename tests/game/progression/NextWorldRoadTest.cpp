/*
 * Walks one player from a finished World_1_1 into World_1_2 in a single test, driven by UI
 * messages, taps and direct calls on views. The stages follow a fixed order: ask popup, mini-game
 * starter, play, result, map popup in the lobby, level notice, two reward popups. Later stages are
 * awaited with RunUntil before they are touched, because Popup returns null until the state is
 * among the current popups. The player record is read along the way to show when the world key
 * moves and when the gems arrive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MiniGameRun.h"
#include "Tessary/Config/GameConfig.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/State/GameStateManager.h"
#include "modes/GameSceneManager.h"
#include "modes/LobbyRunState.h"
#include "modes/WorldState.h"
#include "ui/lobby/UIPopMiniGamePlayState.h"
#include "ui/lobby/UIPopMiniGameResultState.h"
#include "ui/lobby/UIPopMiniGameStarterState.h"
#include "ui/progression/UIPopAskNextWorldParam.h"
#include "ui/progression/UIPopAskNextWorldState.h"
#include "ui/progression/UIPopNewWorldRewardState.h"
#include "ui/progression/UIPopUserLvUpState.h"
#include "ui/progression/UIPopWorldMapRenewalState.h"
#include "ui/progression/UISlotWorldReward.h"
#include "ui/text/UIText.h"
#include "userdata/Asset.h"
#include "userdata/Quests.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"
#include "tables/World.h"

using namespace progressiontest;

namespace {

class NextWorldRoadTest : public ProgressionRun {};

int Asset(AssetKind kind) { return User::data()->asset()->Get(kind); }

}  // namespace

TEST_F(NextWorldRoadTest, ACleardWorldLeadsThroughTheMiniGameToTheMapTheLevelNoticeAndTheEntryRewards) {
    GameConfig::Instance()->SkipStory = true;  // the story popup is another screen's
    RecordingJunk::Install();
    // The count comes from the world's own row, so every required quest is done before the popup
    // opens and its button is live from the first draw.
    User::data()->quests()->OnCheatAllQuestClear("World_1_1", Tables::World::Get("World_1_1")->questRequireCount());
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopAskNextWorld, UIPopAskNextWorldParam::Create("World_1_1"));
    Step(0.1);
    ASSERT_NE(Popup<UIPopAskNextWorldState>(), nullptr);
    Probe("UIRootLobby/Popup/UIPopAskNextWorld(Clone)/BtnNextWorld").Tap(*run.engine);

    // The mini-game of the world left, while the record already names the next.
    ASSERT_TRUE(run.RunUntil([] { return Popup<UIPopMiniGameStarterState>() != nullptr; }));
    EXPECT_EQ(RecordingJunk::calls.front(), "enter:World_1_1");
    // The starter popup can be up while the scene change is still running, so the change has to
    // end before start is pressed.
    ASSERT_TRUE(run.RunUntil([] { return !GameSceneManager::Instance()->IsChanging(); }));
    EXPECT_EQ(User::data()->world()->GetWorldKey(WorldType::Main).value_or(""), "World_1_2");
    Popup<UIPopMiniGameStarterState>()->View()->OnBtnStart();
    ASSERT_TRUE(run.RunUntil([] { return Popup<UIPopMiniGamePlayState>() != nullptr; }, 5.0));
    // Thirty junk destroyed: the goal, and the result at once.
    for (int i = 0; i < 30; ++i)
        Tessary::GameStateManager::Send(EventName::MiniGame::OnDestoryJunk, std::vector<std::string>{"Scrap_1"});
    // No frame is stepped after the thirtieth message: the result popup must open inside that
    // send, with a single TimeOut heard.
    auto* result = Popup<UIPopMiniGameResultState>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(Ear::Count(EventName::MiniGame::TimeOut), 1);
    ASSERT_TRUE(run.RunUntil([result] { return !result->View()->isPlaying; }, 5.0));
    EXPECT_TRUE(result->View()->perfect->activeSelf());
    result->View()->OnClickBtn();

    // Back in the lobby: the walk to the new world, then the notice and the two rewards.
    ASSERT_TRUE(run.RunUntil([] { return Popup<UIPopWorldMapRenewalState>() != nullptr; }, 30.0));
    EXPECT_EQ(Popup<UIPopWorldMapRenewalState>()->View()->showType(), UIPopWorldMapRenewalParam::ShowType::NextWorld);
    const testsupport::ScreenProbe close("UIRootLobby/Popup/UIPopWorldMapRenewal(Clone)/BtnClose");
    ASSERT_TRUE(run.RunUntil([&close] { return close.Shown(); }, 15.0));
    // The level notice has to wait its turn: it may not be open while the map popup still is.
    EXPECT_EQ(Popup<UIPopUserLvUpState>(), nullptr);
    close.Tap(*run.engine);

    ASSERT_TRUE(run.RunUntil([] { return Popup<UIPopUserLvUpState>() != nullptr; }));
    EXPECT_EQ(Popup<UIPopUserLvUpState>()->View()->txtUserLv->text(), "2");
    Popup<UIPopUserLvUpState>()->View()->OnBtnClick();
    std::vector<std::string> rewards;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(run.RunUntil([] { return Popup<UIPopNewWorldRewardState>() != nullptr; }));
        UIPopNewWorldRewardView* reward = Popup<UIPopNewWorldRewardState>()->View();
        rewards.push_back(reward->slotReward->reward().key);
        // Checked in both rounds: showing a reward is not yet the grant, so the flag stays false
        // while either popup is up.
        EXPECT_FALSE(User::data()->world()->GetData("World_1_2").rcvWorldReward);
        Tessary::UIStateManager::Send(EventName::OnClickBackKey);  // the back key takes it as the close does
        // Gives the back key a frame to act, so the next round does not find the popup just
        // dismissed.
        run.Step();
    }
    EXPECT_EQ(rewards, (std::vector<std::string>{"Reward_Asset_Gem", "Reward_Asset_GoldHammer"}));
    // Read after both popups are dismissed but before the flag turns, so anything paid earlier in
    // the walk is already in the base and only the entry reward of 100 is measured.
    const int gems = Asset(AssetKind::Gem);
    ASSERT_TRUE(run.RunUntil([] { return User::data()->world()->GetData("World_1_2").rcvWorldReward; }));
    EXPECT_EQ(Asset(AssetKind::Gem), gems + 100);
    GameConfig::Instance()->SkipStory = false;
}
