/*
 * Each position query passes a registry getter to one shared template, which gives nullopt when
 * the registry or the unit is absent.
 */
#include "world/RegistryTutorialWorld.h"

#include "platform/engine/Transform.h"
#include "world/DismantleFactory.h"
#include "world/PachinkoFactory.h"
#include "world/Truck.h"
#include "world/UnitManager.h"

namespace {

const UnitManager* Registry() { return UnitManager::HasInstance() ? UnitManager::In() : nullptr; }

// T is deduced from the getter passed in, which must be const and return its WeakRef by const
// reference to match. The position is read at the call, so a moving unit has to be queried again.
template <class T>
std::optional<platform::Vector3> PositionOf(const platform::WeakRef<T>& (UnitManager::*unit)() const) {
    const UnitManager* registry = Registry();
    const T* found = registry != nullptr ? (registry->*unit)().get() : nullptr;
    if (found == nullptr) return std::nullopt;
    return found->transform()->position();
}

}  // namespace

std::optional<platform::Vector3> RegistryTutorialWorld::TruckPosition() const {
    return PositionOf(&UnitManager::truck);
}

std::optional<platform::Vector3> RegistryTutorialWorld::PachinkoFactoryPosition() const {
    return PositionOf(&UnitManager::pachinkoFactory);
}

std::optional<platform::Vector3> RegistryTutorialWorld::DismantleFactoryPosition() const {
    return PositionOf(&UnitManager::dismantleFactory);
}
