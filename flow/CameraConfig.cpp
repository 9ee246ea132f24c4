/*
 * Reads the tab move's settings from JSON, keeping the present value of an absent entry, and
 * evaluates the easing curve.
 */
#include <nlohmann/json.hpp>

#include "flow/CameraConfig.h"

void CameraConfig::FromJson(const nlohmann::ordered_json& json) {
    tabTransitionTime = json.value("tabTransitionTime", tabTransitionTime);
    if (json.contains("tabTrasitionCurve")) {
        std::vector<Keyframe> keys;
        for (const auto& k : json.at("tabTrasitionCurve"))
            keys.push_back({k.at("time").get<float>(), k.at("value").get<float>()});
        tabTrasitionCurve = std::move(keys);
    }
}

// With keys (0, 0), (0.5, 0.8) and (1, 1), t = 0.25 gives 0 + 0.8 * 0.25 / 0.5 = 0.4. The search
// expects keys in rising time order.
float CameraConfig::EvaluateCurve(float t) const {
    if (tabTrasitionCurve.empty()) return t;
    if (t <= tabTrasitionCurve.front().time) return tabTrasitionCurve.front().value;
    for (size_t i = 1; i < tabTrasitionCurve.size(); ++i) {
        const Keyframe& a = tabTrasitionCurve[i - 1];
        const Keyframe& b = tabTrasitionCurve[i];
        if (t <= b.time) {
            const float span = b.time - a.time;
            return span > 0.0f ? a.value + (b.value - a.value) * (t - a.time) / span : b.value;
        }
    }
    return tabTrasitionCurve.back().value;
}
