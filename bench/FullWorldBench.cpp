// A finished main world (every floor bought, every staff and manager slot held, all automatic) running headless
// on the manual clock with a fixed seed: the cost of a frame, and the heap over a simulated day.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Event/EventMessage.h"
#include "Tessary/State/BaseUISubState.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "bench/AllocationCount.h"
#include "core/Rands.h"
#include "devtools/DevtoolsSetup.h"
#include "modes/GameSetup.h"
#include "modes/LobbyRunState.h"
#include "modes/WorldState.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StaticRegistries.h"
#include "platform/sdk/Reachability.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/WallClock.h"
#include "services/UIPopTermsState.h"
#include "services/UIPopTermsView.h"
#include "ui/lobby/UIManager.h"
#include "tests/support/FullMainWorld.h"
#include "ui/hud/HUDManager.h"
#include "userdata/User.h"
#include "userdata/UserConfig.h"
#include "userdata/UserDataCore.h"
#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "flow/RuntimeDataManager.h"
#include "userdata/RushInfo.h"
#include "world/GoldRush.h"
#include "world/GoldRushJunk.h"
#include "world/UnitNeighbours.h"
#include "world/WorldNeighbours.h"

namespace {

constexpr int SEED = 20260;

class FullWorld {
public:
    // withHud false leaves the HUD interfaces unanswered, so the views spawn no element: the simulation alone.
    explicit FullWorld(bool withHud = true)
        : withHud(withHud),
          home(std::filesystem::temp_directory_path() / ("scrapline-bench-world-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(home);
        Launch();
    }
    ~FullWorld() {
        Shutdown();
        platform::Preferences::ResetShared();
        platform::Application::SetHome({});
        std::error_code ec;
        std::filesystem::remove_all(home, ec);
    }
    FullWorld(const FullWorld&) = delete;
    FullWorld& operator=(const FullWorld&) = delete;

    // The first start makes the records; they are filled and the program starts again on them.
    bool Reach() {
        if (!ReachRunningWorld()) return false;
        testsupport::FillMainWorld(Tessary::GameStateManager::Instance()->GetSubState<WorldState>()->worldKey());
        if (!User::Save()) return false;
        Shutdown();
        Launch();
        return ReachRunningWorld();
    }
    void Step(double dt) {
        engine->StepFrame(dt);
        clock->Advance(platform::TimeSpan::FromSeconds(dt));
    }

private:
    void Launch() {
        platform::Application::SetHome(home);
        platform::Preferences::ResetShared();
        platform::SaveFile::SetFolder(home / "save");
        engine = std::make_unique<platform::Engine>();
        Tessary::SingletonRegistry::ResetAll();
        platform::Reachability::SetManual(true);
        GameSetup::Register();
        DevtoolsSetup::Register();
        if (!withHud) {
            WorldNeighbours::hud(nullptr);
            WorldNeighbours::saleHud(nullptr);
            UnitNeighbours::hud(nullptr);
        }
        GameConfig::Instance()->SkipTutorial = true;
        clock = &platform::WallClock::InstallManual(
            platform::DateTime(2026, 3, 1, 12, 0, 0, platform::DateTimeKind::Utc), platform::TimeSpan());
    }
    void Shutdown() {
        if (engine) engine->SendApplicationQuit();
        engine.reset();
        Tessary::SingletonRegistry::ResetAll();
        platform::StaticRegistries::ResetAll();
        platform::Reachability::SetManual(false);
        platform::Resources::Reset();
        platform::WallClock::Install(nullptr);
    }
    bool ReachRunningWorld() {
        (void)platform::SceneManager::LoadScene("Intro");
        for (int guard = 0; guard < 60 * 120; ++guard) {
            if (platform::Reachability::status() != platform::ReachabilityStatus::Verified &&
                platform::Reachability::verificationCount() > 0) {
                Rands::SetSeed(SEED);
                platform::Reachability::Answer(platform::ReachabilityStatus::Verified);
            }
            const Tessary::BaseUIState* screen = Tessary::UIStateManager::Instance()->GetCurState();
            if (auto* terms = screen != nullptr ? dynamic_cast<UIPopTermsState*>(screen->CurPopup) : nullptr) {
                if (terms->View() != nullptr) terms->View()->OnBtnConfirm();
            }
            const WorldState* world = Tessary::GameStateManager::Instance()->GetSubState<WorldState>();
            if (Tessary::GameStateManager::Instance()->IsState<LobbyRunState>() && world != nullptr &&
                world->state == WorldStateBase::State::run && !world->worldStartHandler.IsRunning())
                return true;
            Step(1.0 / 60.0);
        }
        return false;
    }

    bool withHud;
    std::filesystem::path home;
    std::unique_ptr<platform::Engine> engine;
    platform::ManualWallClock* clock = nullptr;
};

// Allocations per frame over the loop.
class AllocationsPerFrame {
public:
    void Count() { ++frames; }
    double Result() const {
        return frames > 0 ? static_cast<double>(AllocationCount() - before) / static_cast<double>(frames) : 0.0;
    }

private:
    std::size_t before = AllocationCount();
    std::int64_t frames = 0;
};

// The simulation without the HUD.
void BM_FullWorldFrame(benchmark::State& state) {
    FullWorld world(false);
    if (!world.Reach()) {
        state.SkipWithError("the main world did not start");
        return;
    }
    // A minute first, so every floor, truck and staff has settled into its loop.
    for (int i = 0; i < 60 * 60; ++i) world.Step(1.0 / 60.0);
    AllocationsPerFrame allocations;
    for (auto _ : state) {
        world.Step(1.0 / 60.0);
        allocations.Count();
    }
    state.counters["allocs_per_frame"] = allocations.Result();
}
BENCHMARK(BM_FullWorldFrame)->Unit(benchmark::kMicrosecond);

// The gold rush building from the actor pool, standing in the main world with its battle started; null (the
// benchmark skipped) without its template.
GoldRush* StandTheGoldRushInBattle(benchmark::State& state) {
    auto* rush = PoolManager::Spawn<GoldRush>(GoldRush::TEMPLATE, PoolName::Actor, nullptr);
    if (rush == nullptr) {
        state.SkipWithError("no gold rush template in the actor pool");
        return nullptr;
    }
    rush->OnEnter(std::make_unique<GoldRushModel>(rush, GoldRush::MODEL_KEY, "World_1_1"));
    rush->Activate(platform::Vector3(0.0f, -200.0f, 0.0f));
    RuntimeDataManager::In()->startGoldRush = true;
    return rush;
}

// The same world with the gold rush standing beside it in battle: the building, a rush manager on each of the
// eight seats and the junk they and nothing else strike, level after level.
void BM_FullWorldGoldRushFrame(benchmark::State& state) {
    FullWorld world(false);
    if (!world.Reach()) {
        state.SkipWithError("the main world did not start");
        return;
    }
    UserData::RushInfo& seats = *User::data()->rushInfo();
    for (int i = 0; i < Rush::SLOT_COUNT; ++i) {
        seats.AddSlot(RushType::GoldRush, i);
        seats.SetManager(RushType::GoldRush, i, "Managers_" + std::to_string(i + 1));
    }
    GoldRush* rush = StandTheGoldRushInBattle(state);
    if (rush == nullptr) return;
    for (int i = 0; i < 60 * 60; ++i) world.Step(1.0 / 60.0);
    AllocationsPerFrame allocations;
    for (auto _ : state) {
        world.Step(1.0 / 60.0);
        allocations.Count();
    }
    state.counters["rush_managers"] = static_cast<double>(rush->Model()->managers().size());
    state.counters["junk_level"] = static_cast<double>(rush->Model()->GetJunkIdx());
    state.counters["allocs_per_frame"] = allocations.Result();
    RuntimeDataManager::In()->startGoldRush = false;
}
BENCHMARK(BM_FullWorldGoldRushFrame)->Unit(benchmark::kMicrosecond);

// A tap on the gold junk that crosses one of its ten scrap shares, in the same world with the building standing
// and no manager seated: the chip it spills, the hammer every third of the hit points and, on every tenth hit,
// the broken junk and the next one. Only the hit is timed and counted; a frame runs between hits so chips and
// hammers fly and go back to their pools, and the battle starts again from level 0 after the last level.
void BM_GoldRushJunkDropHit(benchmark::State& state) {
    FullWorld world(false);
    if (!world.Reach()) {
        state.SkipWithError("the main world did not start");
        return;
    }
    GoldRush* rush = StandTheGoldRushInBattle(state);
    if (rush == nullptr) return;
    const platform::Vector3 hitPoint(0.0f, -200.0f, 0.0f);
    auto hitOnce = [&] {
        GoldRushJunk* junk = rush->Model()->junk();
        if (junk == nullptr || !junk->InWorld()) {
            rush->OnRefresh();
            junk = rush->Model()->junk();
        }
        if (junk == nullptr) return false;
        junk->OnDamaged(rush, junk->Model().maxHp() / Tessary::BigNum(10), hitPoint, DamageType::Click, 0.0f);
        return true;
    };
    for (int i = 0; i < 3000; ++i) {
        if (!hitOnce()) {
            state.SkipWithError("no gold junk stands");
            return;
        }
        world.Step(1.0 / 60.0);
    }
    std::size_t allocations = 0;
    std::int64_t hits = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        hitOnce();
        const auto end = std::chrono::steady_clock::now();
        allocations += AllocationCount() - before;
        ++hits;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        world.Step(1.0 / 60.0);
    }
    state.counters["allocs_per_hit"] = hits > 0 ? static_cast<double>(allocations) / static_cast<double>(hits) : 0.0;
    RuntimeDataManager::In()->startGoldRush = false;
}
BENCHMARK(BM_GoldRushJunkDropHit)->UseManualTime()->Unit(benchmark::kNanosecond);

// The same world with its whole HUD: info panels (level-up mode x1 or xMax by the argument), slots, gauges, bars,
// the packer money and the truck bar, their followers, the HUD manager's pass and the wallet messages as the sales
// send them. Counts the HUD elements and the allocations per frame once warm.
void BM_FullWorldHudFrame(benchmark::State& state) {
    FullWorld world;
    if (!world.Reach()) {
        state.SkipWithError("the main world did not start");
        return;
    }
    User::data()->userConfig()->lvUpState = state.range(0) == 0 ? UserData::LvUpType::x1 : UserData::LvUpType::xMax;
    for (int i = 0; i < 60 * 60; ++i) world.Step(1.0 / 60.0);
    const HUDManager* hud = HUDManager::In();
    if (hud == nullptr || hud->huds.empty()) {
        state.SkipWithError("the world shows no HUD");
        return;
    }
    AllocationsPerFrame allocations;
    for (auto _ : state) {
        world.Step(1.0 / 60.0);
        allocations.Count();
    }
    state.counters["hud_elements"] = static_cast<double>(hud->huds.size());
    state.counters["allocs_per_frame"] = allocations.Result();
}
BENCHMARK(BM_FullWorldHudFrame)->ArgName("xMax")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Hears the UI bus first and marks a frame in which a wallet redraw went out: those frames format the counters
// and may allocate; every other frame of the lobby should allocate nothing once warm.
class WalletSpy : public Tessary::BaseUISubState {
public:
    void OnEvent(Tessary::EventMessage* msg) override {
        BaseUISubState::OnEvent(msg);
        if (msg == nullptr) return;
        const std::string& m = msg->Msg;
        if (m == "RefreshAsset" || m == "RefreshBigset" || m == "RefreshMoney" || m == "RefreshGold" ||
            m == "RefreshDiamond" || m == "RefreshHammer" || m == "RefreshPickAxe" || m == "RefreshUserLv")
            walletFrame = true;
    }
    bool walletFrame = false;
};

// The same world with the whole lobby frame over it (top bar, bottom navigation, the factory tab and its
// shortcut column, the HUD), the bus's messages as they come: the cost of a frame, and the allocations of the
// frames that redraw no wallet.
void BM_FullWorldLobbyFrame(benchmark::State& state) {
    FullWorld world;
    if (!world.Reach()) {
        state.SkipWithError("the main world did not start");
        return;
    }
    auto* spy = Tessary::UIStateManager::Instance()->AddSubStateImmediately<WalletSpy>();
    if (spy == nullptr || UIManager::Instance()->UINavigationView() == nullptr) {
        state.SkipWithError("the lobby frame is not up");
        return;
    }
    for (int i = 0; i < 60 * 60; ++i) world.Step(1.0 / 60.0);
    size_t quietFrames = 0;
    size_t quietAllocations = 0;
    for (auto _ : state) {
        spy->walletFrame = false;
        const size_t before = AllocationCount();
        world.Step(1.0 / 60.0);
        if (!spy->walletFrame) {
            ++quietFrames;
            quietAllocations += AllocationCount() - before;
        }
    }
    state.counters["quiet_frames"] = static_cast<double>(quietFrames);
    state.counters["allocs_per_quiet_frame"] =
        quietFrames > 0 ? static_cast<double>(quietAllocations) / static_cast<double>(quietFrames) : 0.0;
}
BENCHMARK(BM_FullWorldLobbyFrame)->Unit(benchmark::kMicrosecond);

// A day of game time in third-second frames: the heap in use after the first hour and at the end.
void BM_FullWorldDayHeap(benchmark::State& state) {
    constexpr double FRAME = 1.0 / 3.0;
    constexpr int HOUR = 3600 * 3;
    double afterHour = 0.0;
    double atEnd = 0.0;
    for (auto _ : state) {
        FullWorld world;
        if (!world.Reach()) {
            state.SkipWithError("the main world did not start");
            return;
        }
        for (int i = 0; i < HOUR; ++i) world.Step(FRAME);
        afterHour = static_cast<double>(HeapInUse());
        for (int i = HOUR; i < 24 * HOUR; ++i) world.Step(FRAME);
        atEnd = static_cast<double>(HeapInUse());
    }
    state.counters["heap_after_hour"] = afterHour;
    state.counters["heap_at_end"] = atEnd;
}
BENCHMARK(BM_FullWorldDayHeap)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
