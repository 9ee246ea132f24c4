#include "world/UnitNeighbours.h"

#include "core/Locator.h"
#include "world/IManagerPopup.h"
#include "world/IProductSpawner.h"
#include "world/IUnitHud.h"

namespace {

struct Held {
    std::shared_ptr<IUnitHud> hud;
    std::shared_ptr<IProductSpawner> productSpawner;
    std::shared_ptr<IManagerPopup> managerPopup;
};

Held& H() { return Locator<UnitNeighbours, Held>::held(); }

}  // namespace

IUnitHud* UnitNeighbours::hud() { return H().hud.get(); }
void UnitNeighbours::hud(std::shared_ptr<IUnitHud> value) { H().hud = std::move(value); }
IProductSpawner* UnitNeighbours::productSpawner() { return H().productSpawner.get(); }
void UnitNeighbours::productSpawner(std::shared_ptr<IProductSpawner> value) { H().productSpawner = std::move(value); }
IManagerPopup* UnitNeighbours::managerPopup() { return H().managerPopup.get(); }
void UnitNeighbours::managerPopup(std::shared_ptr<IManagerPopup> value) { H().managerPopup = std::move(value); }
void UnitNeighbours::Reset() { Locator<UnitNeighbours, Held>::Clear(); }
