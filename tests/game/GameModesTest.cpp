#include <gtest/gtest.h>

#include "Tessary/Event/EventName.h"
#include "modes/ConfigRunState.h"
#include "modes/GameSceneManager.h"
#include "modes/LobbyReadyState.h"
#include "modes/SceneLoadState.h"
#include "modes/TitleReadyState.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Application.h"
#include "modes/EventReadyState.h"
#include "modes/EventRunState.h"
#include "modes/MiniGameReadyState.h"
#include "modes/MiniGameRunState.h"
#include "modes/WorldState.h"
#include "play/PlayFakes.h"
#include "rules/AlarmState.h"
#include "rules/BurningState.h"
#include "rules/ManagerTalkState.h"
#include "rules/Timer.h"
#include "scene/GameStartFixture.h"
#include "support/FakeProgressTables.h"
#include "userdata/ProgressNeighbours.h"
#include "ui/lobby/UIEventRunState.h"
#include "ui/lobby/UILobbyRunState.h"
#include "ui/lobby/UIMiniGameRunState.h"
#include "ui/lobby/UITitleRunState.h"

namespace starttest {
namespace {

class GameModesTest : public GameStartFixture {
protected:
    // Through the title on a connected network, with a returning player's choices.
    void ReachLobby() {
        player->terms = true;
        Start();
        engine->StepFrame(FRAME);
        ASSERT_TRUE(RunUntil([] { return platform::Reachability::verificationCount() > 0; }));
        Online();
        ASSERT_TRUE(RunUntil(&InLobby));
    }
};

TEST_F(GameModesTest, TheIntroChainRunsInsideTheFirstStartUpToTheTitleLoad) {
    platform::Time::targetFrameRate(-1);
    Start();
    EXPECT_FALSE(GameSceneManager::IsValid());
    engine->StepFrame(FRAME);  // GM.Intro starts here
    // Intro Ready, Intro Run (the settings applied), then the title's Ready state with its loader: one frame.
    EXPECT_TRUE(Game()->IsState<TitleReadyState>());
    EXPECT_NE(Game()->GetSubState<SceneLoadState>(), nullptr);
    EXPECT_EQ(platform::Time::targetFrameRate(), 60);
    EXPECT_TRUE(platform::Application::keepScreenOn());
}

TEST_F(GameModesTest, TheRoadGoesFromIntroThroughTitleIntoTheLobbyAndMakesTheFirstWorldOnce) {
    ReachLobby();
    EXPECT_NE(dynamic_cast<UILobbyRunState*>(Tessary::UIStateManager::Instance()->GetCurState()), nullptr);
    EXPECT_EQ(player->worlds, std::vector<std::string>{"World_1_1"});
    EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "Lobby");

    // A second visit of the lobby (from a side mode, say) creates nothing more.
    ASSERT_TRUE(RunUntil([] { return !GameSceneManager::Instance()->IsChanging(); }));
    GameSceneManager::Instance()->ChangeScene<LobbyReadyState>();
    ASSERT_TRUE(RunUntil([] { return Game()->IsState<LobbyReadyState>(); }));
    ASSERT_TRUE(RunUntil(&InLobby));
    EXPECT_EQ(player->worlds.size(), 1u);
}

TEST_F(GameModesTest, TheLobbysPlayStatesEnterInOrderInItsFirstFrameAndTheWorldLeavesFirst) {
    playtest::PlayFakes fakes;
    fakes.Register();
    ReachLobby();
    // The frame that entered the lobby's Run state also entered its five sub-states, in order.
    std::vector<platform::Type> types;
    for (const auto* state : Game()->SubFSM->CurrentStates) types.push_back(platform::Type::OfObject(*state));
    EXPECT_EQ(types, (std::vector<platform::Type>{platform::Type::Of<SubState::Timer>(), platform::Type::Of<WorldState>(),
                                                  platform::Type::Of<SubState::ManagerTalkState>(),
                                                  platform::Type::Of<SubState::BurningState>(),
                                                  platform::Type::Of<SubState::AlarmState>()}));
    EXPECT_EQ(Game()->GetSubState<SubState::Timer>()->worldType, WorldType::Main);
    EXPECT_EQ(Game()->GetSubState<WorldState>()->worldKey(), "World_1_1");
    EXPECT_TRUE(fakes.journal->Has("units:enter"));

    bool othersStillThere = false;
    fakes.units->onExit = [&othersStillThere] {
        othersStillThere = Game()->GetSubState<SubState::Timer>() != nullptr &&
                           Game()->GetSubState<SubState::AlarmState>() != nullptr;
    };
    ASSERT_TRUE(RunUntil([] { return !GameSceneManager::Instance()->IsChanging(); }));
    GameSceneManager::Instance()->ChangeScene<LobbyReadyState>();
    ASSERT_TRUE(RunUntil([] { return Game()->IsState<LobbyReadyState>(); }));
    EXPECT_TRUE(othersStillThere);
    EXPECT_EQ(Game()->GetSubState<SubState::Timer>(), nullptr);
    EXPECT_EQ(Game()->GetSubState<WorldState>(), nullptr);
}

TEST_F(GameModesTest, SideModesLoadTheirScenesTheMiniGameWithItsWorldAndTheEventWithoutParameters) {
    // The quests of the worlds entered answer from a small table.
    auto quests = std::make_shared<testsupport::FakeProgressTables>();
    quests->worlds = {{"World_1_1", WorldType::Main}, {"World_1_2", WorldType::Main},
                      {"World_1000_1", WorldType::GoldMine}};
    ProgressNeighbours::tables(quests);
    ProgressNeighbours::rules(std::make_shared<testsupport::FakeProgressRules>());
    ReachLobby();
    ASSERT_TRUE(RunUntil([] { return !GameSceneManager::Instance()->IsChanging(); }));
    GameSceneManager::Instance()->ChangeScene<MiniGameReadyState>(
        nullptr, Tessary::EventParam<>::Share(Tessary::EventParam<>::Create(std::string("World_1_2"))));
    ASSERT_TRUE(RunUntil([] { return Game()->IsState<MiniGameRunState>(); }));
    EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "MiniGame");
    EXPECT_EQ(Game()->GetSubState<WorldState>(), nullptr);
    auto* screen = dynamic_cast<UIMiniGameRunState*>(Tessary::UIStateManager::Instance()->GetCurState());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->_worldKey, "World_1_2");

    ASSERT_TRUE(RunUntil([] { return !GameSceneManager::Instance()->IsChanging(); }));
    GameSceneManager::Instance()->ChangeScene<EventReadyState>();
    ASSERT_TRUE(RunUntil([] { return Game()->IsState<EventRunState>(); }));
    EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "Event");
    EXPECT_NE(dynamic_cast<UIEventRunState*>(Tessary::UIStateManager::Instance()->GetCurState()), nullptr);
}

TEST_F(GameModesTest, LoadingTheIntroAgainStartsNothing) {
    ReachLobby();
    ASSERT_TRUE(platform::SceneManager::LoadScene("Intro"));
    engine->StepFrames(5, FRAME);
    EXPECT_TRUE(InLobby());
}

TEST_F(GameModesTest, WithConfigSetTheGameWaitsInConfigUntilItsScreenAnswers) {
    GameConfig::Instance()->Config = true;
    platform::LogCapture log;
    Start();
    engine->StepFrame(FRAME);
    ASSERT_TRUE(RunUntil([] { return Game()->IsState<ConfigRunState>(); }));
    engine->StepFrames(600, FRAME);
    EXPECT_TRUE(Game()->IsState<ConfigRunState>());
    int said = 0;
    for (const auto& line : log.Lines()) said += line.text.find("configuration mode") != std::string::npos;
    EXPECT_EQ(said, 1);

    // The title's message means nothing here; the configuration's own goes straight on, without a transition.
    Tessary::GameStateManager::Send(EventName::Scene::OnTitleLoadComplete);
    EXPECT_TRUE(Game()->IsState<ConfigRunState>());
    Tessary::GameStateManager::Send(EventName::Scene::OnConfigComplete);
    EXPECT_TRUE(Game()->IsState<TitleReadyState>());
    EXPECT_FALSE(GameSceneManager::Instance()->IsChanging());
}

TEST_F(GameModesTest, TheConfigurationsMessageChangesNothingInTheTitle) {
    Start();
    engine->StepFrame(FRAME);
    ASSERT_TRUE(RunUntil(&InTitle));
    EXPECT_NE(dynamic_cast<UITitleRunState*>(Tessary::UIStateManager::Instance()->GetCurState()), nullptr);
    Tessary::GameStateManager::Send(EventName::Scene::OnConfigComplete);
    EXPECT_TRUE(InTitle());
    EXPECT_FALSE(GameSceneManager::Instance()->IsChanging());
}

TEST_F(GameModesTest, ATitleSceneWithoutItsViewIsLoggedByName) {
    platform::SceneManager::Register("Title", 2, [](platform::Scene&) {});
    platform::LogCapture log;
    Start();
    engine->StepFrame(FRAME);
    ASSERT_TRUE(RunUntil(&InTitle));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "GM.Title"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "UITitleView"));
}

}  // namespace
}  // namespace starttest
