/*
 * Each neighbour sits in a slot of one holder, which Locator keeps under the WorldNeighbours key.
 * A setter moves a shared_ptr into its slot, and the matching getter lends out the raw pointer,
 * null while the slot is empty, so callers test it before use.
 */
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

// The slots share ownership, so a registered neighbour lives at least as long as it stays in its
// slot.
struct WorldHeld {
    std::shared_ptr<IWorldHud> hud;
    std::shared_ptr<IWorldUnlocks> unlocks;
    std::shared_ptr<IWorldCamera> camera;
    std::shared_ptr<IOfflineTime> offline;
    std::shared_ptr<IPachinkoBoard> pachinkoBoard;
    std::shared_ptr<ISaleHud> saleHud;
    std::shared_ptr<IProfitUnits> profitUnits;
};

// Accessors fetch the holder anew on each call, so none keeps a reference to it across Reset.
WorldHeld& HeldWorld() { return Locator<WorldNeighbours, WorldHeld>::held(); }

}  // namespace

// The pointer is borrowed: replacing the slot's value may destroy the object, so fetch it again
// rather than store it.
IWorldHud* WorldNeighbours::hud() { return HeldWorld().hud.get(); }
// Passing null empties the slot.
void WorldNeighbours::hud(std::shared_ptr<IWorldHud> value) { HeldWorld().hud = std::move(value); }
IWorldUnlocks* WorldNeighbours::unlocks() { return HeldWorld().unlocks.get(); }
void WorldNeighbours::unlocks(std::shared_ptr<IWorldUnlocks> value) { HeldWorld().unlocks = std::move(value); }
IWorldCamera* WorldNeighbours::camera() { return HeldWorld().camera.get(); }
void WorldNeighbours::camera(std::shared_ptr<IWorldCamera> value) { HeldWorld().camera = std::move(value); }
IOfflineTime* WorldNeighbours::offline() { return HeldWorld().offline.get(); }
void WorldNeighbours::offline(std::shared_ptr<IOfflineTime> value) { HeldWorld().offline = std::move(value); }
IPachinkoBoard* WorldNeighbours::pachinkoBoard() { return HeldWorld().pachinkoBoard.get(); }
void WorldNeighbours::pachinkoBoard(std::shared_ptr<IPachinkoBoard> value) { HeldWorld().pachinkoBoard = std::move(value); }

IProfitUnits* WorldNeighbours::profitUnits() { return HeldWorld().profitUnits.get(); }
void WorldNeighbours::profitUnits(std::shared_ptr<IProfitUnits> value) { HeldWorld().profitUnits = std::move(value); }
ISaleHud* WorldNeighbours::saleHud() { return HeldWorld().saleHud.get(); }
void WorldNeighbours::saleHud(std::shared_ptr<ISaleHud> value) { HeldWorld().saleHud = std::move(value); }

// Works on the holder as a whole, so a new slot needs no line here.
void WorldNeighbours::Reset() { Locator<WorldNeighbours, WorldHeld>::Clear(); }
