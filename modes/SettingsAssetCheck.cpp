/*
 * Tries to load each settings asset before the game relies on it. Run takes the game's
 * configuration first and gives up with a message if it does not load. For each other asset it
 * puts a default-built object into the resources under the asset's name, so that later loads of
 * that name have something to find.
 */
#include "modes/SettingsAssetCheck.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

#include <fmt/format.h>

#include "Tessary/BigNum/BigNumSetting.h"
#include "Tessary/Config/GameConfig.h"
#include "Tessary/TessaryContext.h"
#include "Tessary/Util/TessaryPreferences.h"
#include "Tessary/Util/TessaryTheme.h"
#include "flow/AppSettings.h"
#include "flow/CameraConfig.h"
#include "flow/InternetChecker.h"
#include "flow/RewardObjectConfig.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/sdk/ReachabilitySettings.h"
#include "platform/sdk/RemoteConfigSettings.h"
#include "ui/ColorConfig.h"
#include "world/FacConfig.h"
#include "world/MovieConfig.h"
#include "world/ScrapConfig.h"

namespace {

std::filesystem::path FileOf(std::string_view name) {
    // The name becomes a file directly under the data folder: ReachabilitySettings gives
    // ReachabilitySettings.json.
    return platform::DataFolder::Root() / fmt::format("{}.json", name);
}

bool IsThere(std::string_view name) {
    // With an error code, exists does not throw on a file system error but answers false, so a
    // file that cannot be looked up counts as missing.
    std::error_code ec;
    return std::filesystem::exists(FileOf(name), ec);
}

// Whether the asset reads. The loader has already said why a file that is there does not read; a missing file
// it answers quietly, so that one is said here.
template <typename T>
bool Reads(std::string_view name, std::string_view outcome) {
    if (platform::Resources::Load<T>(name) != nullptr) return true;
    if (!IsThere(name)) {
        platform::Debug::LogError(fmt::format("settings asset {} is missing; {}", FileOf(name).string(), outcome));
    }
    return false;
}

template <typename T>
void DefaultsWhenUnreadable(std::string_view name) {
    if (!Reads<T>(name, "its defaults are used")) platform::Resources::Add<T>(name, std::make_unique<T>());
}

}  // namespace

std::optional<std::string> SettingsAssetCheck::Run() {
    // Checked first, with an early return: when this one fails, no other asset is tried and no
    // defaults are added.
    if (!Reads<GameConfig>(GameConfig::AssetName(), "the game cannot start without it")) {
        return fmt::format("the game's configuration {} is missing or unreadable (see the log); the game cannot "
                           "start without it",
                           FileOf(GameConfig::AssetName()).string());
    }
    // The calls do not depend on one another, so their order is free. A new settings asset needs a
    // line here to get defaults.
    DefaultsWhenUnreadable<AppSettings>(AppSettings::ASSET_NAME);
    DefaultsWhenUnreadable<Tessary::BigNumSetting>(Tessary::BigNumSetting::AssetName());
    DefaultsWhenUnreadable<CameraConfig>(CameraConfig::AssetName());
    DefaultsWhenUnreadable<ColorConfig>(ColorConfig::AssetName());
    DefaultsWhenUnreadable<FacConfig>(FacConfig::AssetName());
    DefaultsWhenUnreadable<InternetChecker::Settings>("InternetCheckerSettings");
    DefaultsWhenUnreadable<MovieConfig>(MovieConfig::AssetName());
    DefaultsWhenUnreadable<platform::ReachabilitySettings>("ReachabilitySettings");
    DefaultsWhenUnreadable<platform::RemoteConfigSettings>("RemoteConfigSettings");
    DefaultsWhenUnreadable<RewardObjectConfig>(RewardObjectConfig::AssetName());
    DefaultsWhenUnreadable<ScrapConfig>(ScrapConfig::AssetName());
    DefaultsWhenUnreadable<Tessary::TessaryContext>(Tessary::TessaryContext::AssetName());
    DefaultsWhenUnreadable<Tessary::TessaryPreferences>(Tessary::TessaryPreferences::AssetName());
    DefaultsWhenUnreadable<Tessary::TessaryTheme>(Tessary::TessaryTheme::AssetName());
    return std::nullopt;
}
