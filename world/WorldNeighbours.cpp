#include "world/WorldNeighbours.h"

#include "core/Locator.h"
#include "rules/IOfflineTime.h"
#include "world/IPachinkoBoard.h"
#include "world/IProfitUnits.h"
#include "world/ISaleHud.h"
#include "world/IWorldCamera.h"
#include "world/IWorldHud.h"
#include "world/IWorldUnlocks.h"

namespace {

struct Held {
    std::shared_ptr<IWorldHud> hud;
    std::shared_ptr<IWorldUnlocks> unlocks;
    std::shared_ptr<IWorldCamera> camera;
    std::shared_ptr<IOfflineTime> offline;
    std::shared_ptr<IPachinkoBoard> pachinkoBoard;
    std::shared_ptr<ISaleHud> saleHud;
    std::shared_ptr<IProfitUnits> profitUnits;
};

Held& H() { return Locator<WorldNeighbours, Held>::held(); }

}  // namespace

IWorldHud* WorldNeighbours::hud() { return H().hud.get(); }
void WorldNeighbours::hud(std::shared_ptr<IWorldHud> value) { H().hud = std::move(value); }
IWorldUnlocks* WorldNeighbours::unlocks() { return H().unlocks.get(); }
void WorldNeighbours::unlocks(std::shared_ptr<IWorldUnlocks> value) { H().unlocks = std::move(value); }
IWorldCamera* WorldNeighbours::camera() { return H().camera.get(); }
void WorldNeighbours::camera(std::shared_ptr<IWorldCamera> value) { H().camera = std::move(value); }
IOfflineTime* WorldNeighbours::offline() { return H().offline.get(); }
void WorldNeighbours::offline(std::shared_ptr<IOfflineTime> value) { H().offline = std::move(value); }
IPachinkoBoard* WorldNeighbours::pachinkoBoard() { return H().pachinkoBoard.get(); }
void WorldNeighbours::pachinkoBoard(std::shared_ptr<IPachinkoBoard> value) { H().pachinkoBoard = std::move(value); }

IProfitUnits* WorldNeighbours::profitUnits() { return H().profitUnits.get(); }
void WorldNeighbours::profitUnits(std::shared_ptr<IProfitUnits> value) { H().profitUnits = std::move(value); }
ISaleHud* WorldNeighbours::saleHud() { return H().saleHud.get(); }
void WorldNeighbours::saleHud(std::shared_ptr<ISaleHud> value) { H().saleHud = std::move(value); }

void WorldNeighbours::Reset() { Locator<WorldNeighbours, Held>::Clear(); }
