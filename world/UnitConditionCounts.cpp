/*
 * Reads factory keys, staffing counts and heights out of the unit manager for the rules code. Each
 * query looks the manager up anew and stores nothing, and a missing manager, factory or model
 * turns into an empty list, 0 or nullopt.
 */
#include "world/UnitConditionCounts.h"

#include "platform/engine/Transform.h"
#include "world/Factory.h"
#include "world/FactoryModel.h"
#include "world/Truck.h"
#include "world/UnitManager.h"

namespace {

// Only an existing manager is asked: counting must not make one.
const UnitManager* Units() { return UnitManager::HasInstance() ? UnitManager::In() : nullptr; }

// Manager, factory or model may be missing; each case ends in null, which the two counts below
// read as 0.
const FactoryModel* ModelOf(const std::string& facKey) {
    const UnitManager* units = Units();
    const Factory* factory = units ? units->GetFactory(facKey) : nullptr;
    return factory ? factory->factoryModel() : nullptr;
}

}  // namespace

std::vector<std::string> UnitConditionCounts::GetFactoryKeys() const {
    std::vector<std::string> keys;
    const UnitManager* units = Units();
    if (units == nullptr) return keys;
    for (const auto& ref : units->factories()) {
        // Handles whose factory is gone are skipped, so the result can be shorter than
        // factories().
        if (const Factory* factory = ref.get()) keys.push_back(factory->key());
    }
    return keys;
}

int UnitConditionCounts::GetManagerCount(const std::string& facKey) const {
    const FactoryModel* model = ModelOf(facKey);
    return model ? model->managerCount() : 0;
}

int UnitConditionCounts::GetStaffCount(const std::string& facKey) const {
    const FactoryModel* model = ModelOf(facKey);
    return model ? model->curStaffCount() : 0;
}

int UnitConditionCounts::GetTotalStaffPlacedCount() const {
    const UnitManager* units = Units();
    return units ? units->GetTotalStaffPlacedCount() : 0;
}

std::optional<float> UnitConditionCounts::GetFactoryY(const std::string& facKey) const {
    const UnitManager* units = Units();
    const Factory* factory = units ? units->GetFactory(facKey) : nullptr;
    // nullopt keeps a missing factory apart from one that stands at height 0.
    if (factory == nullptr) return std::nullopt;
    return factory->transform()->position().y;
}

std::optional<float> UnitConditionCounts::GetTruckY() const {
    const UnitManager* units = Units();
    const Truck* truck = units ? units->truck().get() : nullptr;
    if (truck == nullptr) return std::nullopt;
    return truck->transform()->position().y;
}
