#include "world/UnitConditionCounts.h"

#include "userdata/FactoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "world/Factory.h"
#include "world/FactoryModel.h"
#include "world/ManufactureFactory.h"
#include "world/UnitManager.h"

namespace {

// Only an existing manager is asked: counting must not make one.
const UnitManager* Units() { return UnitManager::HasInstance() ? UnitManager::In() : nullptr; }

}  // namespace

int UnitConditionCounts::GetActivatedManufactureCount() const {
    const UnitManager* units = Units();
    const UserData::UserDataCore* core = User::data();
    if (units == nullptr || core == nullptr || !core->facInfo()) return 0;
    int count = 0;
    for (const auto& ref : units->manufactureFactories) {
        const ManufactureFactory* factory = ref.get();
        if (factory != nullptr && core->facInfo()->IsActivation(factory->key())) ++count;
    }
    return count;
}

int UnitConditionCounts::GetTotalManagerPlacedCount() const {
    const UnitManager* units = Units();
    return units ? UnitManager::GetTotalManagerPlacedCount(units->factories) : 0;
}

int UnitConditionCounts::GetManufactureManagerPlacedCount() const {
    const UnitManager* units = Units();
    return units ? UnitManager::GetTotalManagerPlacedCount(units->manufactureFactories) : 0;
}

int UnitConditionCounts::GetManagerCount(const std::string& facKey) const {
    const UnitManager* units = Units();
    const Factory* factory = units ? units->GetFactory(facKey) : nullptr;
    const FactoryModel* model = factory ? factory->factoryModel() : nullptr;
    return model ? model->managerCount() : 0;
}

int UnitConditionCounts::GetTotalStaffPlacedCount() const {
    const UnitManager* units = Units();
    return units ? units->GetTotalStaffPlacedCount() : 0;
}
