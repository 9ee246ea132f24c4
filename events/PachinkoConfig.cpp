/*
 * Reads the strip's falling speed from JSON; a missing key leaves the value as it was.
 */
#include "events/PachinkoConfig.h"

#include <nlohmann/json.hpp>

void PachinkoConfig::FromJson(const nlohmann::ordered_json& json) {
    scrollingSpeed = json.value("scrollingSpeed", scrollingSpeed);
}

float PachinkoConfig::ScrollingSpeed() {
    const PachinkoConfig* config = Instance();
    return config != nullptr ? config->scrollingSpeed : DEFAULT_SCROLLING_SPEED;
}
