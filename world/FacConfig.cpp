#include "world/FacConfig.h"

#include <stdexcept>
#include <string>

void FacConfig::FromJson(const nlohmann::ordered_json& json) {
    normalFocusPower = json.value("normalFocusPower", normalFocusPower);
    pachinkoFocusPower = json.value("pachinkoFocusPower", pachinkoFocusPower);
    ProductMoveSpeed = json.value("ProductMoveSpeed", ProductMoveSpeed);
    ConveryorMoveTerm = json.value("ConveryorMoveTerm", ConveryorMoveTerm);
}

float FacConfig::GetFocusPower(FactoryType type) const {
    const int value = static_cast<int>(type);
    if (value >= 0 && value <= 4) return normalFocusPower;
    if (type == FactoryType::Pachinko) return pachinkoFocusPower;
    throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'type', value " +
                            std::to_string(value) + ")");
}
