/*
 * Fetches the stored player state from the game service and turns it into a separate player-data
 * object. Read goes from cheap checks to the full parse: text present, a JSON object, the record
 * tags, then the object itself. The first step that fails gives null.
 */
#include "services/CloudCopy.h"

#include <nlohmann/json.hpp>

#include "Tessary/SDK/GameServiceManager.h"
#include "Tessary/Log/LogEx.h"
#include "userdata/UserDataCore.h"

std::optional<std::string> CloudCopy::Fetch() {
    return Tessary::GameServiceManager::Instance()->GetCloudString(UserData::UserDataCore::KEY_USER);
}

std::unique_ptr<UserData::UserDataCore> CloudCopy::Read(const std::optional<std::string>& text) {
    if (!text || text->empty()) return nullptr;
    // The false turns exceptions off: damaged text gives a discarded value, which the object check
    // below catches.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        LogEx::W(Log::UD, "the cloud copy is not a JSON object; it counts as no copy");
        return nullptr;
    }
    for (const auto& [tag, type] : UserData::UserDataCore::Tags()) {
        (void)type;
        if (json.contains(tag)) continue;
        LogEx::W(Log::UD, "the cloud copy has no record \"" + tag + "\"; it counts as no copy");
        return nullptr;
    }
    std::unique_ptr<UserData::UserDataCore> core = UserData::UserDataCore::FromJsonToCore(*text);
    if (!core) LogEx::W(Log::UD, "the cloud copy does not read; it counts as no copy");
    return core;
}
