/*
 * Times how long the open shop sub-tab takes to rebuild itself, using the real program with no
 * window. A screen object starts the program in a temporary home folder, steps frames until the
 * lobby runs, unlocks and opens the shop, and undoes all of it when destroyed. The benchmark
 * builds that object outside the timed loop, checks that the wanted sub-tab is showing, then times
 * the refresh call alone. Home folder, preferences and singletons are process-wide, so one screen
 * must be gone before the next is built.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "flow/RuntimeDataManager.h"
#include "devtools/DevtoolsSetup.h"
#include "modes/GameSetup.h"
#include "modes/LobbyRunState.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StaticRegistries.h"
#include "platform/sdk/Reachability.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "rules/UnlockManager.h"
#include "services/UIPopTermsState.h"
#include "services/UIPopTermsView.h"
#include "tables/TableUnlockData.h"
#include "tables/Unlock.h"
#include "ui/lobby/UIManager.h"
#include "ui/tabs/UITabShopView.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

// The shipped game started headless on a manual clock, standing in the lobby with the shop (and the laboratory's
// lab-point panel) open on the given sub-tab.
class ShopScreen {
public:
    explicit ShopScreen(ShopTabType sub) {
        // The process id keeps two runs at the same time out of each other's folder.
        home_ = std::filesystem::temp_directory_path() / ("scrapline-bench-shop-" + std::to_string(::getpid()));
        std::filesystem::remove_all(home_);
        platform::Application::SetHome(home_);
        platform::Preferences::ResetShared();
        platform::SaveFile::SetFolder(home_ / "save");
        engine_ = std::make_unique<platform::Engine>();
        Tessary::SingletonRegistry::ResetAll();
        platform::Reachability::SetManual(true);
        GameSetup::Register();
        DevtoolsSetup::Register();
        GameConfig::Instance()->SkipTutorial = true;
        (void)platform::SceneManager::LoadScene("Intro");
        // At most 7200 frames, 120 seconds of game time. Running out raises no error here; the
        // benchmark's check of the view reports a shop that did not open.
        for (int guard = 0; guard < 60 * 120 && !Tessary::GameStateManager::Instance()->IsState<LobbyRunState>();
             ++guard) {
            if (platform::Reachability::status() != platform::ReachabilityStatus::Verified)
                platform::Reachability::Answer(platform::ReachabilityStatus::Verified);
            // Looked up anew each frame, since the current screen, its popup and the popup's view
            // may each still be null.
            const Tessary::BaseUIState* screen = Tessary::UIStateManager::Instance()->GetCurState();
            if (auto* terms = screen != nullptr ? dynamic_cast<UIPopTermsState*>(screen->CurPopup) : nullptr)
                if (terms->View() != nullptr) terms->View()->OnBtnConfirm();
            engine_->StepFrame(FRAME);
        }
        // 300 frames at 1/60 are five seconds of game time.
        engine_->StepFrames(300, FRAME);  // the world's start and the scene change's cover
        for (UnlockType type : {UnlockType::Shop, UnlockType::Laboratory})
            if (const auto* row = Tables::Unlock::Get(type)) UnlockManager::In()->Unlock(row->Key());
        // Set before the tab message, so the choice is in place when the shop opens.
        RuntimeDataManager::In()->shopTabType(sub);
        Tessary::UIStateManager::Send(EventName::UI::OnChangeMenuTab, 0);
        engine_->StepFrames(60, FRAME);
        view = UIManager::IsValid() ? dynamic_cast<UITabShopView*>(UIManager::Instance()->GetLobbyTabView(0)) : nullptr;
    }
    // The quit message needs a live engine, and the engine goes before the singletons and
    // registries are reset.
    ~ShopScreen() {
        if (engine_) engine_->SendApplicationQuit();
        engine_.reset();
        Tessary::SingletonRegistry::ResetAll();
        platform::StaticRegistries::ResetAll();
        platform::Reachability::SetManual(false);
        platform::Resources::Reset();
        platform::Preferences::ResetShared();
        platform::Application::SetHome({});
        // With an error code the removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(home_, ec);
    }
    ShopScreen(const ShopScreen&) = delete;
    ShopScreen& operator=(const ShopScreen&) = delete;

    // Not owned; null if the lobby tab is missing or of another type.
    UITabShopView* view = nullptr;

private:
    std::filesystem::path home_;
    std::unique_ptr<platform::Engine> engine_;
};

// What the shop does on each "RefreshAsset" (a reward flying in sends one per icon): the shown sub-tab gives its
// slots back to the pool and builds them again from the shipped Shop rows, then the sub-tab dots are redrawn.
void BM_ShopSubTabRebuild(benchmark::State& state) {
    const auto sub = static_cast<ShopTabType>(state.range(0));
    ShopScreen shop(sub);
    if (shop.view == nullptr || shop.view->CurrentTab() == nullptr || shop.view->tabState != sub) {
        state.SkipWithError("the shop sub-tab did not open");
        return;
    }
    shop.view->OnRefresh();  // the first rebuild fills the pool
    for (auto _ : state) shop.view->OnRefresh();
}
// Each argument is a run of its own, and the library may call the function several times to settle
// the iteration count, starting the program anew each time.
BENCHMARK(BM_ShopSubTabRebuild)
    ->Arg(static_cast<int>(ShopTabType::Hire))
    ->Arg(static_cast<int>(ShopTabType::Asset))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
