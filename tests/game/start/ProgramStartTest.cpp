#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Seq/SeqProc.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "flow/CachedDataManager.h"
#include "flow/LobbyRunState.h"
#include "flow/WorldState.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/storage/SaveFile.h"
#include "rules/IRewardIncome.h"
#include "rules/RewardNeighbours.h"
#include "support/ProgramRun.h"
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

// The program started as app/main.cpp starts it; each launch is a fresh run of the process on the same folder.
class ProgramStartTest : public ::testing::Test {
protected:
    void SetUp() override { run.Launch(); }
    void TearDown() override { Shutdown(); }

    // The files stay where the test looks for them after the run.
    void Shutdown() {
        run.Shutdown();
        platform::Application::SetHome(run.home.folder);
        platform::SaveFile::SetFolder(run.saves.path());
    }
    void Restart() {
        Shutdown();
        run.Launch();
    }
    void ReachRunningWorld() {
        ASSERT_TRUE(run.ReachRunningWorld()) << Said();
        run.engine->StepFrames(2, FRAME);
    }

    static Tessary::GameStateManager* Game() { return Tessary::GameStateManager::Instance(); }
    static bool SaveFileWritten() { return platform::SaveFile::Exists(GameConfig::Instance()->UserDataFileName); }

    std::vector<std::string> Errors() const {
        std::vector<std::string> lines;
        for (const auto& line : run.log->Lines()) {
            if (line.level == platform::LogLevel::Error) lines.push_back(line.text);
        }
        return lines;
    }
    // The warnings of neighbours that nothing registers yet, each said once per world entry.
    std::vector<std::string> Unanswered() const {
        std::vector<std::string> lines;
        for (const auto& line : run.log->Lines()) {
            if (line.level == platform::LogLevel::Warning && line.text.find("registered") != std::string::npos)
                lines.push_back(line.text);
        }
        return lines;
    }
    std::string Said() const {
        const auto* sequence = platform::Object::FindObjectOfType<Tessary::SeqProc>();
        std::string all = "title step " + std::to_string(sequence ? sequence->currentStep() : -1) + ", scene " +
                          platform::SceneManager::GetActiveScene()->name() + "\n";
        for (const auto& line : run.log->Lines()) all += line.text + "\n";
        return all;
    }

    testsupport::ProgramRun run{FRAME};
};

TEST_F(ProgramStartTest, AFreshPlayerGoesFromIntroThroughTheTitleIntoTheRunningMainWorld) {
    ASSERT_FALSE(SaveFileWritten());
    ReachRunningWorld();
    EXPECT_TRUE(run.termsAsked);
    EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "Lobby");
    EXPECT_NE(dynamic_cast<UILobbyRunState*>(Tessary::UIStateManager::Instance()->GetCurState()), nullptr);
    EXPECT_EQ(Game()->GetSubState<WorldState>()->worldKey(), START_WORLD);
    EXPECT_FALSE(User::data()->world()->IsNewWorld(START_WORLD));  // arrived, and the mark cleared
    // The first tutorial ran through, though no presentation is there to show its pages.
    EXPECT_TRUE(User::data()->playInfo()->IsPlayedTutorial("Tutorial_FirstStart_1"));
    // The column of the first world stands: the factory units joined the registry.
    EXPECT_NE(Game()->GetSubState<WorldState>()->facCon, nullptr);
    ASSERT_TRUE(UnitManager::HasInstance());
    EXPECT_FALSE(UnitManager::In()->factories().empty());
    EXPECT_NE(UnitManager::In()->junk(), nullptr);  // the dismantle floor's junk is in the world
    // Each floor's stat set is computed from its rows: none reads the neutral 0.
    for (const auto& ref : UnitManager::In()->factories()) {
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
    const size_t factories = UnitManager::In()->factories().size();
    ASSERT_GT(factories, 0u);
    Restart();
    run.termsAsked = false;
    ReachRunningWorld();
    EXPECT_FALSE(run.termsAsked);
    EXPECT_EQ(Game()->GetSubState<WorldState>()->worldKey(), START_WORLD);
    EXPECT_EQ(UnitManager::In()->factories().size(), factories);  // the same column, from the saved records
    EXPECT_EQ(Errors(), std::vector<std::string>{}) << Said();
    // A returning player is offered the offline earnings; only the tutorial is still unanswered.
    EXPECT_EQ(Unanswered(), std::vector<std::string>{}) << Said();
}

}  // namespace
