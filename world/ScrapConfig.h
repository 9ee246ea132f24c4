#pragma once

#include <utility>

#include "Tessary/Singleton/ScriptableObjectSingleton.h"

// The scrap pieces' flight, data/ScrapConfig.json: ranges (min, max) of the jump's landing point, height and
// time and of the wait before the flight into the hole, and the flight's speed in units per second.
class ScrapConfig : public Tessary::ScriptableObjectSingleton<ScrapConfig> {
public:
    using Range = std::pair<float, float>;

    Range jumpHorizontal{-2.8f, 2.8f};
    Range jumpVertical{-0.5f, 1.8f};
    Range jumpHeight{1.0f, 2.0f};
    Range jumpTime{0.5f, 1.0f};
    Range waitDelay{0.5f, 1.0f};
    float moveSpeed = 10.0f;

    void FromJson(const nlohmann::ordered_json& json) override;
};
