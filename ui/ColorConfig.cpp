/*
 * Fills the colour singleton from its JSON object. FromJson hands single colours and colour lists
 * to the two Read overloads, which parse the strings through SpriteLook::ParseColor, and it walks
 * the two keyed tables itself. A missing key is passed over silently, so a partial file changes
 * just what it names.
 */
#include "ui/ColorConfig.h"

#include <nlohmann/json.hpp>

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Util/EnumTraits.h"
#include "platform/render/SpriteLook.h"

namespace {

// Writes out only after a successful parse, so the caller's existing value serves as the default.
// A value that is not a string takes the same logged path as a malformed one.
void Read(const nlohmann::ordered_json& json, const char* key, platform::Color& out) {
    const auto it = json.find(key);
    if (it == json.end()) return;
    const auto color = it->is_string() ? platform::SpriteLook::ParseColor(it->get<std::string>()) : std::nullopt;
    if (color) {
        out = *color;
    } else {
        LogEx::E(Log::UI, "ColorConfig: {0} is not a colour; its default is kept", key);
    }
}

void Read(const nlohmann::ordered_json& json, const char* key, std::vector<platform::Color>& out) {
    const auto it = json.find(key);
    if (it == json.end() || !it->is_array()) return;
    // Clearing comes after the array check: a missing or non-array key leaves the old list whole,
    // while an empty array empties it.
    out.clear();
    for (const auto& item : *it) {
        const auto color = item.is_string() ? platform::SpriteLook::ParseColor(item.get<std::string>()) : std::nullopt;
        if (!color) LogEx::E(Log::UI, "ColorConfig: an entry of {0} is not a colour; it reads as white", key);
        // A bad entry still takes its slot, because lists are read by position. Given red, an
        // unreadable string and blue, the result is red, white, blue, with blue still at index 2.
        out.push_back(color.value_or(platform::Color::white()));
    }
}

}  // namespace

void ColorConfig::FromJson(const nlohmann::ordered_json& json) {
    Read(json, "fullColor", fullColor);
    Read(json, "lackColor", lackColor);
    Read(json, "gradeColor", gradeColor);
    Read(json, "valueUpColor", valueUpColor);
    Read(json, "valueDownColor", valueDownColor);
    Read(json, "glowColor", glowColor);
    Read(json, "actionGageColor", actionGageColor);
    Read(json, "actionGageAutoColor", actionGageAutoColor);
    if (const auto it = json.find("colors"); it != json.end() && it->is_object()) {
        for (const auto& [name, value] : it->items()) {
            // A fresh white for each name keeps an unreadable entry from inheriting the colour of
            // the one before it; the name is still stored, as white.
            platform::Color color = platform::Color::white();
            Read(*it, name.c_str(), color);
            colors.Set(name, color);
        }
    }
    if (const auto it = json.find("shopCategoryColors"); it != json.end() && it->is_object()) {
        for (const auto& [name, value] : it->items()) {
            // Keys must match the ShopCategory names known to EnumTraits. An unknown one is logged
            // and skipped, and the rest of the table still loads.
            const auto category = Tessary::EnumTraits<ShopCategory>::FromName(name);
            if (!category) {
                LogEx::E(Log::UI, "ColorConfig: no shop category {0}", name);
                continue;
            }
            platform::Color color = platform::Color::white();
            Read(*it, name.c_str(), color);
            // Entries are added or overwritten one by one without clearing the map, so a category
            // absent from the JSON keeps what it had.
            shopCategoryColors[*category] = color;
        }
    }
    Read(json, "bubbleGage_Auto_NonRcvable", bubbleGage_Auto_NonRcvable);
    Read(json, "bubbleGage_Auto_Rcvable", bubbleGage_Auto_Rcvable);
    Read(json, "bubbleGage_NonRcvable", bubbleGage_NonRcvable);
    Read(json, "bubbleGage_Rcvable", bubbleGage_Rcvable);
    Read(json, "eventMilstoneComplete", eventMilstoneComplete);
    Read(json, "eventMilstoneNonComplete", eventMilstoneNonComplete);
    Read(json, "eventDescColor", eventDescColor);
    Read(json, "particleStarColor", particleStarColor);
    Read(json, "particleLightColor", particleLightColor);
    Read(json, "experimentGageCharging", experimentGageCharging);
    Read(json, "experimentGageMax", experimentGageMax);
    Read(json, "endWorldColor", endWorldColor);
}
