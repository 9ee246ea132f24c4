/*
 * Loads the world map's look from JSON and answers lookups by cell state. ColorOf and EaseOf turn
 * single values into colours and easings, taking the field's present value as fallback, so absent
 * keys leave the settings as they were.
 */
#include "ui/MapConfig.h"

#include <nlohmann/json.hpp>

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "flow/SpriteByName.h"
#include "platform/render/SpriteLook.h"

namespace {

// A missing key returns the fallback silently; a present but unreadable one returns it too, with a
// log line.
platform::Color ColorOf(const nlohmann::ordered_json& json, const char* key, platform::Color fallback) {
    const auto it = json.find(key);
    if (it == json.end()) return fallback;
    const auto color = it->is_string() ? platform::SpriteLook::ParseColor(it->get<std::string>()) : std::nullopt;
    if (!color) LogEx::E(Log::UI, "MapConfig: {0} is not a colour", key);
    return color.value_or(fallback);
}

// Easings are stored as the enumerator's integer value. An easing written as a name or a
// fractional number gives the fallback, without a log line.
platform::Ease EaseOf(const nlohmann::ordered_json& json, const char* key, platform::Ease fallback) {
    const auto it = json.find(key);
    return it != json.end() && it->is_number_integer() ? static_cast<platform::Ease>(it->get<int>()) : fallback;
}

}  // namespace

// Returns a copy, so changing the result does not alter the table.
MapConfig::MapInfo MapConfig::GetMapInfo(UI::MapState state) const {
    const auto found = mapInfos.find(state);
    return found != mapInfos.end() ? found->second : MapInfo{};
}

void MapConfig::FromJson(const nlohmann::ordered_json& json) {
    if (const auto it = json.find("mapInfos"); it != json.end() && it->is_object()) {
        // Only these three keys are looked up; other names under mapInfos are ignored.
        static constexpr std::pair<const char*, UI::MapState> STATES[] = {
            {"Dirty", UI::MapState::Dirty}, {"Clean", UI::MapState::Clean}, {"Current", UI::MapState::Current}};
        for (const auto& [name, state] : STATES) {
            const auto entry = it->find(name);
            if (entry == it->end() || !entry->is_object()) continue;
            // Each entry starts from MapInfo's defaults and replaces the stored one whole, so a
            // field left out does not carry over from an earlier load.
            MapInfo info;
            info.worldMapcolor = ColorOf(*entry, "worldMapcolor", info.worldMapcolor);
            info.lineColor = ColorOf(*entry, "lineColor", info.lineColor);
            const std::string icon = entry->value("imgIcon", std::string());
            // A missing or empty icon name skips the lookup and leaves the sprite null, which
            // users of the entry must allow for.
            if (!icon.empty()) info.imgIcon = LoadSpriteByName(icon);
            mapInfos[state] = info;
        }
    }
    // The value calls fall back only when the key is absent; a present value of an incompatible
    // type, such as a string here, makes nlohmann throw a type_error.
    colorDuration = json.value("colorDuration", colorDuration);
    easingGraph = EaseOf(json, "easingGraph", easingGraph);
    curWorldcolor = ColorOf(json, "curWorldcolor", curWorldcolor);
    fadeInType = EaseOf(json, "fadeInType", fadeInType);
    fadeInTime = json.value("fadeInTime", fadeInTime);
    fadeOutType = EaseOf(json, "fadeOutType", fadeOutType);
    fadeOutTime = json.value("fadeOutTime", fadeOutTime);
    fadeInOutDelay = json.value("fadeInOutDelay", fadeInOutDelay);
    worldFalshTime = json.value("worldFalshTime", worldFalshTime);
    pinEaseing = EaseOf(json, "pinEaseing", pinEaseing);
    pinDuration = json.value("pinDuration", pinDuration);
    pinMoveDuration = json.value("pinMoveDuration", pinMoveDuration);
    pinJumpPower = json.value("pinJumpPower", pinJumpPower);
    // A fractional number converts to int by truncation, so 2.7 reads as 2.
    pinJumpCount = json.value("pinJumpCount", pinJumpCount);
    managerKey = json.value("managerKey", managerKey);
}
