#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/SDK/FacebookManager.h"
#include "Tessary/SDK/FirebaseManager.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "devtools/DevtoolsSetup.h"
#include "modes/GameSetup.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticRegistries.h"
#include "platform/sdk/AnalyticsRecord.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "services/AppsFlyerManager.h"
#include "services/LogManager.h"
#include "userdata/User.h"

namespace {

// A gem grant reported through the whole pipeline into the local record, as on a desktop with logging on: the
// table lookups, the three sinks' lines and, once a frame's worth of events (60), the write to the file. The
// figure to watch is the time per event; the budget is 10 us.
void BM_SendAddAssetIntoTheRecord(benchmark::State& state) {
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("scrapline-bench-analytics-" + std::to_string(::getpid()));
    std::filesystem::remove_all(home);
    platform::Application::SetHome(home);
    platform::Preferences::ResetShared();
    platform::SaveFile::SetFolder(home / "save");
    auto engine = std::make_unique<platform::Engine>();
    Tessary::SingletonRegistry::ResetAll();
    GameSetup::Register();
    DevtoolsSetup::Register();
    GameConfig::Instance()->EnableLogEvent = true;
    User::Init();
    (void)User::Open();
    (void)Tessary::FirebaseManager::Instance();
    (void)Tessary::FacebookManager::Instance();
    AppsFlyerManager::Initialize("");
    LogManager::PropertyUpdate();

    int sent = 0;
    for (auto _ : state) {
        LogManager::SendAddAsset(AssetKind::Gem, 10, Contents::Shop);
        if (++sent % 60 == 0) platform::AnalyticsRecord::Flush();
    }
    platform::AnalyticsRecord::Flush();
    state.counters["per_event"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);

    engine.reset();
    Tessary::SingletonRegistry::ResetAll();
    platform::StaticRegistries::ResetAll();
    std::filesystem::remove_all(home);
}
BENCHMARK(BM_SendAddAssetIntoTheRecord);

}  // namespace
