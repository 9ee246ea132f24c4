#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "Tessary/State/GameStateManager.h"
#include "flow/GameScenes.h"
#include "flow/LobbyRunState.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StaticRegistries.h"
#include "platform/sdk/Reachability.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "tables/TableNeighbours.h"

namespace {

// A cold start, headless on a manual clock with every outside service ready at once: from loading "Intro" to
// the lobby's Run state, the title's loading and the scene change behind the transition included.
void BM_ColdStartToLobby(benchmark::State& state) {
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("scrapline-bench-start-" + std::to_string(::getpid()));
    int64_t frames = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(home);
        platform::Application::SetHome(home);
        platform::Preferences::ResetShared();
        platform::SaveFile::SetFolder(home / "save");
        auto engine = std::make_unique<platform::Engine>();
        Tessary::SingletonRegistry::ResetAll();
        platform::Reachability::SetManual(true);
        TableNeighbours::Register();
        GameScenes::Register();
        (void)platform::SceneManager::LoadScene("Intro");
        bool answered = false;
        while (!Tessary::GameStateManager::Instance()->IsState<LobbyRunState>()) {
            if (!answered && platform::Reachability::verificationCount() > 0) {
                platform::Reachability::Answer(platform::ReachabilityStatus::Verified);
                answered = true;
            }
            engine->StepFrame(1.0 / 60.0);
            ++frames;
        }
        engine.reset();
        Tessary::SingletonRegistry::ResetAll();
        platform::StaticRegistries::ResetAll();
        platform::Reachability::SetManual(false);
        platform::Resources::Reset();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
    platform::Preferences::ResetShared();
    platform::Application::SetHome({});
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
}
BENCHMARK(BM_ColdStartToLobby)->Unit(benchmark::kMillisecond);

}  // namespace
