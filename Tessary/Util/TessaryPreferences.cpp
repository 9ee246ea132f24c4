#include "Tessary/Util/TessaryPreferences.h"

#include <cstdlib>
#include <functional>
#include <utility>

#include <nlohmann/json.hpp>

namespace Tessary {
namespace {

// The hook's own type, so that the chain can tell it already holds one.
struct PresetHook {
    std::function<void(GameConfig::Preset)> previous;
    void operator()(GameConfig::Preset preset) const {
        if (previous) previous(preset);
        TessaryPreferences::ApplyPreset(preset);
    }
};

// The program listens from the start; a test that replaced the hook gets it back on the asset's next load.
[[maybe_unused]] const bool listening = (TessaryPreferences::ListenToPresets(), true);

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

}  // namespace

bool TessaryPreferences::IsEnableLog() {
    const TessaryPreferences* asset = Instance();
    return asset ? asset->isEnableLog : false;
}

void TessaryPreferences::IsEnableLog(bool value) {
    if (TessaryPreferences* asset = Instance()) asset->isEnableLog = value;
}

std::string TessaryPreferences::UserDataFileName() {
    const TessaryPreferences* asset = Instance();
    return asset ? asset->userDataFileName : std::string("UserData");
}

void TessaryPreferences::UserDataFileName(std::string value) {
    if (TessaryPreferences* asset = Instance()) asset->userDataFileName = std::move(value);
}

TessaryPreferences::TableCredentials TessaryPreferences::TableCredentialsFromEnvironment() {
    return {Environment("SCRAPLINE_TABLE_CLIENT_ID"), Environment("SCRAPLINE_TABLE_SECRET")};
}

void TessaryPreferences::ApplyPreset(GameConfig::Preset preset) {
    if (preset == GameConfig::Preset::Release) IsEnableLog(false);
    if (preset == GameConfig::Preset::Dev) IsEnableLog(true);
}

void TessaryPreferences::ListenToPresets() {
    auto& hook = GameConfig::PresetApplied();
    if (hook.target<PresetHook>() != nullptr) return;
    hook = PresetHook{std::move(hook)};
}

void TessaryPreferences::FromJson(const nlohmann::ordered_json& json) {
    // Only these keys are read: an account left in a hand-made file stays unread.
    if (const auto it = json.find("isEnableLog"); it != json.end()) isEnableLog = it->get<bool>();
    if (const auto it = json.find("userDataFileName"); it != json.end()) userDataFileName = it->get<std::string>();
}

}  // namespace Tessary
