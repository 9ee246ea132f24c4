#pragma once

#include <memory>

class IManagerPopup;
class IProductSpawner;
class IUnitHud;

// What the world units need of other parts of the game: their HUD elements, the product line and the manager
// popup. Each is none until registered; a call that finds none does nothing. Emptied with the singletons.
class UnitNeighbours {
public:
    static IUnitHud* hud();
    static void hud(std::shared_ptr<IUnitHud> value);
    static IProductSpawner* productSpawner();
    static void productSpawner(std::shared_ptr<IProductSpawner> value);

    static IManagerPopup* managerPopup();
    static void managerPopup(std::shared_ptr<IManagerPopup> value);

    static void Reset();
};
