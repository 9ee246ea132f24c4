/*
 * Keeps the registered neighbours in one UnitHeld, reached through the Locator by getters, setters
 * and Reset alike. A setter replaces the shared pointer held before.
 */
#include "world/UnitNeighbours.h"

#include "core/Locator.h"
#include "world/IManagerPopup.h"
#include "world/IProductSpawner.h"
#include "world/IUnitHud.h"

namespace {

struct UnitHeld {
    std::shared_ptr<IUnitHud> hud;
    std::shared_ptr<IProductSpawner> productSpawner;
    std::shared_ptr<IManagerPopup> managerPopup;
};

UnitHeld& HeldUnit() { return Locator<UnitNeighbours, UnitHeld>::held(); }

}  // namespace

// The pointer is lent without a share in ownership, so a caller that keeps it past a new
// registration or Reset may hold a destroyed object.
IUnitHud* UnitNeighbours::hud() { return HeldUnit().hud.get(); }
void UnitNeighbours::hud(std::shared_ptr<IUnitHud> value) { HeldUnit().hud = std::move(value); }
IProductSpawner* UnitNeighbours::productSpawner() { return HeldUnit().productSpawner.get(); }
void UnitNeighbours::productSpawner(std::shared_ptr<IProductSpawner> value) { HeldUnit().productSpawner = std::move(value); }
IManagerPopup* UnitNeighbours::managerPopup() { return HeldUnit().managerPopup.get(); }
void UnitNeighbours::managerPopup(std::shared_ptr<IManagerPopup> value) { HeldUnit().managerPopup = std::move(value); }
void UnitNeighbours::Reset() { Locator<UnitNeighbours, UnitHeld>::Clear(); }
