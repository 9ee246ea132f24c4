#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "modes/GameScenes.h"
#include "modes/LobbyRunState.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StaticRegistries.h"
#include "platform/sdk/Reachability.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "services/UIPopTermsState.h"
#include "tables/TableNeighbours.h"
#include "userdata/PlayerRecordNeighbours.h"

namespace {

// A first cold start, headless on a manual clock with every outside service ready at once: from loading "Intro"
// to the lobby's Run state, the title's loading (terms confirmed at once) and the change behind the transition.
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
        PlayerRecordNeighbours::Register();
        GameScenes::Register();
        (void)platform::SceneManager::LoadScene("Intro");
        for (int guard = 0; !Tessary::GameStateManager::Instance()->IsState<LobbyRunState>(); ++guard) {
            if (guard == 60 * 60) {
                state.SkipWithError("the lobby was not reached within a minute of game time");
                break;
            }
            // The network answers every check at once (an answer with no check running is ignored).
            if (platform::Reachability::status() != platform::ReachabilityStatus::Verified)
                platform::Reachability::Answer(platform::ReachabilityStatus::Verified);
            // A first start: the player confirms the terms as soon as they show.
            const Tessary::BaseUIState* screen = Tessary::UIStateManager::Instance()->GetCurState();
            if (auto* terms = screen != nullptr ? dynamic_cast<UIPopTermsState*>(screen->CurPopup) : nullptr) {
                if (terms->View() != nullptr) terms->View()->OnBtnConfirm();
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
