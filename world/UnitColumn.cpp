/*
 * Answers questions about the factory column, the truck and the products by reading the unit
 * registry afresh on each call. A query starts from Registry() and falls back to false, 0,
 * FactoryType::None or null when the registry or the wanted unit is missing. Nothing is stored
 * here between calls.
 */
#include "world/UnitColumn.h"

#include "platform/engine/Transform.h"
#include "tables/TableFactoryData.h"
#include "world/Factory.h"
#include "world/FactoryModel.h"
#include "world/Product.h"
#include "world/Truck.h"
#include "world/UnitManager.h"

namespace {

// The registry only when it exists: asking must not make one.
const UnitManager* Registry() { return UnitManager::HasInstance() ? UnitManager::In() : nullptr; }

// The map holds weak handles, so a listed floor whose factory is gone gives null just like an
// unknown floor.
Factory* Floor(const UnitManager& units, int floor) {
    const auto it = units.floorFactories().find(floor);
    return it == units.floorFactories().end() ? nullptr : it->second.get();
}

// The kind of the factory's row, as the factory's own decisions read it.
FactoryType KindOf(const Factory& factory) {
    const FactoryModel* model = factory.factoryModel();
    return model != nullptr && model->tblFac() != nullptr ? model->tblFac()->factoryType() : FactoryType::None;
}

}  // namespace

bool UnitColumn::HasFactory() const {
    const UnitManager* units = Registry();
    return units && units->GetHighestFacFloorIndex() >= 0 && Floor(*units, 0) != nullptr;
}

float UnitColumn::GetTopFactoryY() const {
    // Floor 0 is the top. A result of 0 can also mean that there is no factory, which HasFactory
    // tells apart.
    const UnitManager* units = Registry();
    const Factory* top = units ? Floor(*units, 0) : nullptr;
    return top ? top->transform()->position().y : 0.0f;
}

float UnitColumn::GetBottomFactoryY() const {
    const UnitManager* units = Registry();
    // Floors are numbered downwards, so the bottom one has the highest index.
    const Factory* bottom = units ? Floor(*units, units->GetHighestFacFloorIndex()) : nullptr;
    return bottom ? bottom->transform()->position().y : 0.0f;
}

FactoryType UnitColumn::GetBottomFactoryType() const {
    const UnitManager* units = Registry();
    const Factory* bottom = units ? Floor(*units, units->GetHighestFacFloorIndex()) : nullptr;
    return bottom ? KindOf(*bottom) : FactoryType::None;
}

bool UnitColumn::GetFloor(int floor, FactoryType& type, float& focusPointY) const {
    const UnitManager* units = Registry();
    const Factory* factory = units ? Floor(*units, floor) : nullptr;
    // On failure both out parameters keep the caller's values.
    if (!factory) return false;
    type = KindOf(*factory);
    const platform::Transform* focus = factory->GetFocusHolder();
    // A factory without a focus holder is focused at its own height.
    focusPointY = (focus ? focus : factory->transform())->position().y;
    return true;
}

bool UnitColumn::GetTruckPosition(platform::Vector3& position) const {
    const UnitManager* units = Registry();
    const Truck* truck = units ? units->truck().get() : nullptr;
    if (!truck) return false;
    position = truck->transform()->position();
    return true;
}

platform::Transform* UnitColumn::GetNewestProduct() const {
    const UnitManager* units = Registry();
    if (!units) return nullptr;
    // Products are appended as they register, so walking from the back meets the newest first;
    // handles whose product is gone are stepped over.
    for (auto it = units->products().rbegin(); it != units->products().rend(); ++it) {
        if (GameUnit::Product* product = it->get()) return product->transform();
    }
    return nullptr;
}
