#pragma once

#include <vector>

#include "Tessary/Singleton/ScriptableObjectSingleton.h"

// The camera's tab move: how long it takes and its easing curve, data/CameraConfig.json.
class CameraConfig : public Tessary::ScriptableObjectSingleton<CameraConfig> {
public:
    struct Keyframe {
        float time = 0.0f;
        float value = 0.0f;
    };
    float tabTransitionTime = 0.2f;
    std::vector<Keyframe> tabTrasitionCurve{{0.0f, 0.0f}, {1.0f, 1.0f}};

    void FromJson(const nlohmann::ordered_json& json) override;
    // The curve at t, linear between keys and held beyond the ends.
    float EvaluateCurve(float t) const;
};
