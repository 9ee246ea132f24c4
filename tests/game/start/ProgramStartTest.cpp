#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Seq/SeqProc.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "flow/CachedDataManager.h"
#include "flow/GameSetup.h"
#include "flow/LobbyRunState.h"
#include "flow/WorldState.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StaticRegistries.h"
#include "platform/sdk/Reachability.h"
#include "platform/storage/SaveFile.h"
#include "rules/IRewardIncome.h"
#include "rules/RewardNeighbours.h"
#include "services/UIPopTermsState.h"
#include "services/UIPopTermsView.h"
#include "support/SaveFolder.h"
#include "support/TempHome.h"
#include "ui/lobby/UILobbyRunState.h"
#include "userdata/IProgressRules.h"
#include "userdata/IRecordRules.h"
#include "userdata/PlayInfo.h"
#include "userdata/ProgressNeighbours.h"
#include "userdata/RecordNeighbours.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"
#include "world/Factory.h"
#include "world/FactoryModel.h"
#include "world/UnitManager.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr const char* START_WORLD = "World_1_1";

// The world start's neighbour that no room of the game provides yet (the tutorial): the start goes on without it
// and says so once.

// The game as the program starts it, on a manual clock, with a player folder of its own and a network that the
// test answers online. Each Launch is a fresh run of the program on the same folder.
class ProgramStartTest : public ::testing::Test {
protected:
    void SetUp() override { Launch(); }
    void TearDown() override { Shutdown(); }

    void Launch() {
        engine = std::make_unique<platform::Engine>();
        Tessary::SingletonRegistry::ResetAll();
        platform::Application::SetHome(home.folder);
        platform::SaveFile::SetFolder(saves.path());
        platform::Reachability::SetManual(true);
        log = std::make_unique<platform::LogCapture>();
        GameSetup::Register();
        ASSERT_TRUE(platform::SceneManager::LoadScene("Intro"));
    }
    // The program's end: the quit notices, then every registration let go, as when the process ends.
    void Shutdown() {
        if (engine) engine->SendApplicationQuit();
        log.reset();
        engine.reset();
        Tessary::SingletonRegistry::ResetAll();
        platform::StaticRegistries::ResetAll();
        platform::Reachability::SetManual(false);
        platform::Application::SetHome(home.folder);
        platform::SaveFile::SetFolder(saves.path());
    }
    void Restart() {
        Shutdown();
        Launch();
    }

    // Steps frames until the condition holds; false when it did not within maxFrames.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 60 * 60) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            engine->StepFrame(FRAME);
        }
        return condition();
    }

    // Answers the title's connection check online, agrees to the terms if they are asked, and runs on until the
    // main world stands in the lobby and has run a frame of its units.
    void ReachRunningWorld() {
        ASSERT_TRUE(RunUntil([] { return platform::Reachability::verificationCount() > 0; }));
        platform::Reachability::Answer(platform::ReachabilityStatus::Verified);
        ASSERT_TRUE(RunUntil([this] {
            if (auto* terms = TopPopup<UIPopTermsState>()) {
                termsAsked = true;
                terms->View()->OnBtnConfirm();
            }
            return Game()->IsState<LobbyRunState>();
        })) << Said();
        ASSERT_TRUE(RunUntil([] {
            const WorldState* world = Game()->GetSubState<WorldState>();
            return world != nullptr && world->state == WorldStateBase::State::run && !world->worldStartHandler.IsRunning();
        })) << Said();
        engine->StepFrames(2, FRAME);
    }

    static Tessary::GameStateManager* Game() { return Tessary::GameStateManager::Instance(); }
    template <class T>
    static T* TopPopup() {
        const Tessary::BaseUIState* screen = Tessary::UIStateManager::Instance()->GetCurState();
        return screen != nullptr ? dynamic_cast<T*>(screen->CurPopup) : nullptr;
    }
    static bool SaveFileWritten() { return platform::SaveFile::Exists(GameConfig::Instance()->UserDataFileName); }

    std::vector<std::string> Errors() const {
        std::vector<std::string> lines;
        for (const auto& line : log->Lines()) {
            if (line.level == platform::LogLevel::Error) lines.push_back(line.text);
        }
        return lines;
    }
    // The warnings of neighbours that nothing registers yet, each said once per world entry.
    std::vector<std::string> Unanswered() const {
        std::vector<std::string> lines;
        for (const auto& line : log->Lines()) {
            if (line.level == platform::LogLevel::Warning && line.text.find("registered") != std::string::npos)
                lines.push_back(line.text);
        }
        return lines;
    }
    std::string Said() const {
        const auto* sequence = platform::Object::FindObjectOfType<Tessary::SeqProc>();
        std::string all = "title step " + std::to_string(sequence ? sequence->currentStep() : -1) + ", scene " +
                          platform::SceneManager::GetActiveScene()->name() + "\n";
        for (const auto& line : log->Lines()) all += line.text + "\n";
        return all;
    }

    testsupport::TempHome home;
    testsupport::SaveFolder saves;
    std::unique_ptr<platform::Engine> engine;
    std::unique_ptr<platform::LogCapture> log;
    bool termsAsked = false;
};

TEST_F(ProgramStartTest, AFreshPlayerGoesFromIntroThroughTheTitleIntoTheRunningMainWorld) {
    ASSERT_FALSE(SaveFileWritten());
    ReachRunningWorld();
    EXPECT_TRUE(termsAsked);
    EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "Lobby");
    EXPECT_NE(dynamic_cast<UILobbyRunState*>(Tessary::UIStateManager::Instance()->GetCurState()), nullptr);
    EXPECT_EQ(Game()->GetSubState<WorldState>()->worldKey(), START_WORLD);
    EXPECT_FALSE(User::data()->world()->IsNewWorld(START_WORLD));  // arrived, and the mark cleared
    // The first tutorial ran through, though no presentation is there to show its pages.
    EXPECT_TRUE(User::data()->playInfo()->IsPlayedTutorial("Tutorial_FirstStart_1"));
    // The column of the first world stands: the factory units joined the registry.
    EXPECT_NE(Game()->GetSubState<WorldState>()->facCon, nullptr);
    ASSERT_TRUE(UnitManager::HasInstance());
    EXPECT_FALSE(UnitManager::In()->factories.empty());
    EXPECT_NE(UnitManager::In()->junk(), nullptr);  // the dismantle floor's junk is in the world
    // Each floor's stat set is computed from its rows: none reads the neutral 0.
    for (const auto& ref : UnitManager::In()->factories) {
        ASSERT_NE(ref.get(), nullptr);
        EXPECT_GT(ref->factoryModel()->GetMainStat(), Tessary::BigNum(0.0)) << ref->key();
    }
    EXPECT_TRUE(SaveFileWritten());
    // The records' questions to the rules above them are answered (an unanswered one raises).
    EXPECT_NO_THROW((void)ProgressNeighbours::Rules().GetResearchPointProfit());
    EXPECT_NO_THROW((void)ProgressNeighbours::Rules().PickDailyManagers(WorldType::Main));
    EXPECT_NO_THROW((void)RecordNeighbours::Rules().GetEventPassState());
    // The income estimate of the running world reaches the records and the reward rules.
    const Tessary::BigNum income = CachedDataManager::In()->GetProfitPerSec();
    EXPECT_GT(income, Tessary::BigNum(0.0));
    EXPECT_EQ(ProgressNeighbours::Rules().GetProfitPerSec(), income);
    ASSERT_NE(RewardNeighbours::income(), nullptr);
    EXPECT_EQ(RewardNeighbours::income()->GetProfitPerSec(), income);
    EXPECT_EQ(Errors(), std::vector<std::string>{}) << Said();
    EXPECT_EQ(Unanswered(), std::vector<std::string>{}) << Said();
}

TEST_F(ProgramStartTest, ARestartOnTheSameFolderArrivesAgainAsAReturningPlayer) {
    ReachRunningWorld();
    const size_t factories = UnitManager::In()->factories.size();
    ASSERT_GT(factories, 0u);
    Restart();
    termsAsked = false;
    ReachRunningWorld();
    EXPECT_FALSE(termsAsked);
    EXPECT_EQ(Game()->GetSubState<WorldState>()->worldKey(), START_WORLD);
    EXPECT_EQ(UnitManager::In()->factories.size(), factories);  // the same column, from the saved records
    EXPECT_EQ(Errors(), std::vector<std::string>{}) << Said();
    // A returning player is offered the offline earnings; only the tutorial is still unanswered.
    EXPECT_EQ(Unanswered(), std::vector<std::string>{}) << Said();
}

}  // namespace
