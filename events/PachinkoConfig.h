#pragma once

#include "Tessary/Singleton/ScriptableObjectSingleton.h"

// The pachinko popup's settings, data/PachinkoConfig.json: how fast the reward strip falls.
class PachinkoConfig : public Tessary::ScriptableObjectSingleton<PachinkoConfig> {
public:
    static constexpr float DEFAULT_SCROLLING_SPEED = 0.2f;

    float scrollingSpeed = DEFAULT_SCROLLING_SPEED;  // anchored units per second

    void FromJson(const nlohmann::ordered_json& json) override;
    // Also without the asset (its default then).
    static float ScrollingSpeed();
};
