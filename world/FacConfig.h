#pragma once

#include "Tessary/Singleton/ScriptableObjectSingleton.h"
#include "kinds/FactoryType.h"

// The factory world's settings, data/FacConfig.json: the camera's focus zoom per factory kind, and the speeds of
// the conveyors and of the products on them.
class FacConfig : public Tessary::ScriptableObjectSingleton<FacConfig> {
public:
    float normalFocusPower = 0.0f;
    float pachinkoFocusPower = 0.0f;
    float ProductMoveSpeed = 1.0f;
    float ConveryorMoveTerm = 0.5f;  // seconds of one conveyor step

    void FromJson(const nlohmann::ordered_json& json) override;
    // std::out_of_range ("type") for a kind outside None to Pachinko.
    float GetFocusPower(FactoryType type) const;
    // The conveyor step, also without the asset (its default then).
    static float MoveTerm();
};
