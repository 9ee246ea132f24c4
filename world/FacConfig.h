#pragma once

#include "Tessary/Singleton/ScriptableObjectSingleton.h"
#include "world/FactoryType.h"

// The factory column's tuning, data/FacConfig.json: how far the camera zooms on a focused floor, and the
// conveyor and product speeds.
class FacConfig : public Tessary::ScriptableObjectSingleton<FacConfig> {
public:
    float normalFocusPower = 0.0f;
    float pachinkoFocusPower = 0.0f;
    float ProductMoveSpeed = 1.0f;
    float ConveryorMoveTerm = 0.5f;

    void FromJson(const nlohmann::ordered_json& json) override;
    // normalFocusPower for None to Sale, pachinkoFocusPower for Pachinko; std::out_of_range naming "type"
    // otherwise.
    float GetFocusPower(FactoryType type) const;
};
