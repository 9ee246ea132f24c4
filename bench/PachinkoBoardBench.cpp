#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "Tessary/State/GameStateManager.h"
#include "bench/AllocationCount.h"
#include "core/Rands.h"
#include "events/PachinkoBall.h"
#include "events/PachinkoBoardLink.h"
#include "events/PachinkoGame.h"
#include "devtools/DevtoolsSetup.h"
#include "modes/GameSetup.h"
#include "flow/PoolManager.h"
#include "flow/PoolTemplates.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/StaticRegistries.h"
#include "platform/render/SpriteManifest.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/WallClock.h"
#include "userdata/Asset.h"
#include "kinds/AssetKind.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "world/PachinkoFactoryModel.h"

namespace {

constexpr int BALLS = 40;

// The gold mine's pachinko sub-state with its board open, headless: the game bus, the pools and the records.
class OpenBoard {
public:
    OpenBoard() {
        engine = std::make_unique<platform::Engine>();
        Tessary::SingletonRegistry::ResetAll();
        GameSetup::Register();
        DevtoolsSetup::Register();
        platform::WallClock::InstallManual(platform::DateTime(2026, 3, 1, 12, 0, 0, platform::DateTimeKind::Utc),
                                           platform::TimeSpan());
        User::Init();
        User::Open();
        User::data()->asset()->Set(AssetKind::PachinkoBall, 1000000);
        Rands::SetSeed(77);
        PoolTemplates::EnsureRegistered();
        PoolManager::Instance()->Initialize();
        model = std::make_unique<PachinkoFactoryModel>(nullptr, "Factory_1000_1_6", "World_1000_1");
        board.AddPachinkoGame(*model);
        game = Tessary::GameStateManager::Instance()->GetSubState<SubState::PachinkoGame>();
        Tessary::GameStateManager::Send(EventName::Event::OnOpenPachinkoGame);
        // No popup here: the strip's box pays a row of its own.
        Tessary::GameStateManager::Send(EventName::Event::ChangeScrollReward, std::string("Pachinko_Roll_1_GoldMine"));
    }
    ~OpenBoard() {
        board.RemovePachinkoGame();
        model.reset();
        engine.reset();
        Tessary::SingletonRegistry::ResetAll();
        platform::StaticRegistries::ResetAll();
        platform::Resources::Reset();
        platform::WallClock::Install(nullptr);
    }
    OpenBoard(const OpenBoard&) = delete;
    OpenBoard& operator=(const OpenBoard&) = delete;

    // Paid drops until `count` balls are on the board; answers how many were dropped.
    int TopUp(int count) {
        int drops = 0;
        while (game != nullptr && static_cast<int>(game->balls().size()) < count) {
            game->SpawnBall();
            ++drops;
        }
        return drops;
    }
    void Frame() { engine->StepFrame(1.0 / 60.0); }

    SubState::PachinkoGame* game = nullptr;

private:
    std::unique_ptr<platform::Engine> engine;
    std::unique_ptr<PachinkoFactoryModel> model;
    PachinkoBoardLink board;
};

// One frame with 40 balls falling through the pins; balls paid or swept are dropped again, so the board holds 40.
void BM_PachinkoBoardFrame(benchmark::State& state) {
    OpenBoard board;
    if (board.game == nullptr) {
        state.SkipWithError("the pachinko sub-state did not start");
        return;
    }
    // Every kind of ball's sprite loaded, as a board that has played has them (a rainbow ball is rare).
    for (const BallType type : {BallType::X1, BallType::X2, BallType::X3}) {
        (void)platform::SpriteManifest::LoadSprite(std::string("Sprites/") + PachinkoBall::SpriteName(type));
    }
    // Warm the pools and the solver: rounds of twice the balls through the whole board, so that the ball pool,
    // the solver's blocks and contact lists, the event tuples and the records' keys have grown past what 40 balls
    // and the free balls the boxes pay will need; then back to 40.
    for (int i = 0; i < 60 * 30; ++i) {
        (void)board.TopUp(2 * BALLS);
        board.Frame();
    }
    for (int i = 0; i < 60 * 20; ++i) {
        (void)board.TopUp(BALLS);
        board.Frame();
    }
    int drops = 0;
    const size_t before = AllocationCount();
    for (auto _ : state) {
        drops += board.TopUp(BALLS);
        board.Frame();
    }
    const size_t allocations = AllocationCount() - before;
    state.counters["drops"] = static_cast<double>(drops);
    state.counters["allocations_per_drop"] = drops > 0 ? static_cast<double>(allocations) / drops : 0.0;
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PachinkoBoardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
