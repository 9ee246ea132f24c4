#pragma once

#include <nlohmann/json.hpp>

#include "Tessary/Singleton/ScriptableObjectSingleton.h"

// The reward fly-in's tuning, data/RewardObjectConfig.json: at most maxCount icons for one reward, spawnTerm
// seconds apart.
class RewardObjectConfig : public Tessary::ScriptableObjectSingleton<RewardObjectConfig> {
public:
    int maxCount = 20;
    float spawnTerm = 0.05f;

    void FromJson(const nlohmann::ordered_json& json) override {
        maxCount = json.value("maxCount", maxCount);
        spawnTerm = json.value("spawnTerm", spawnTerm);
    }
};
