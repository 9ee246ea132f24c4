/*
 * Loads the scrap flight settings from JSON over the built-in defaults, so an absent entry keeps
 * its default.
 */
#include <nlohmann/json.hpp>

#include "world/ScrapConfig.h"

namespace {

void Read(const nlohmann::ordered_json& json, const char* name, ScrapConfig::Range& range) {
    const auto it = json.find(name);
    // Anything but a two-element array leaves the range untouched; a pair holding non-numbers
    // makes get throw.
    if (it == json.end() || !it->is_array() || it->size() != 2) return;
    range = {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

}  // namespace

void ScrapConfig::FromJson(const nlohmann::ordered_json& json) {
    Read(json, "jumpHorizontal", jumpHorizontal);
    Read(json, "jumpVertical", jumpVertical);
    Read(json, "jumpHeight", jumpHeight);
    Read(json, "jumpTime", jumpTime);
    Read(json, "waitDelay", waitDelay);
    moveSpeed = json.value("moveSpeed", moveSpeed);
}
