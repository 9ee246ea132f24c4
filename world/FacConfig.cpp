/*
 * Loads the camera and conveyor settings from JSON and answers lookups, with a fallback when there
 * is no instance.
 */
#include "world/FacConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

void FacConfig::FromJson(const nlohmann::ordered_json& json) {
    // A missing key keeps the member's current value; a value of the wrong type makes nlohmann
    // throw.
    normalFocusPower = json.value("normalFocusPower", normalFocusPower);
    pachinkoFocusPower = json.value("pachinkoFocusPower", pachinkoFocusPower);
    ProductMoveSpeed = json.value("ProductMoveSpeed", ProductMoveSpeed);
    ConveryorMoveTerm = json.value("ConveryorMoveTerm", ConveryorMoveTerm);
}

float FacConfig::GetFocusPower(FactoryType type) const {
    switch (type) {
        case FactoryType::None:
        case FactoryType::Dismantle:
        case FactoryType::Produce:
        case FactoryType::Manufacture:
        case FactoryType::Sale: return normalFocusPower;
        case FactoryType::Pachinko: return pachinkoFocusPower;
    }
    throw std::out_of_range("type");
}

float FacConfig::MoveTerm() {
    const FacConfig* config = Instance();
    // The fallback repeats ConveryorMoveTerm's default and has to change with it.
    return config != nullptr ? config->ConveryorMoveTerm : 0.5f;
}
