/*
 * Holds the one registered column in a Locator store; the getter lends a bare pointer, which does
 * not keep the column alive after Reset.
 */
#include "world/CameraNeighbours.h"

#include "core/Locator.h"
#include "world/IWorldColumn.h"

namespace {

using Store = Locator<CameraNeighbours, std::shared_ptr<IWorldColumn>>;

std::shared_ptr<IWorldColumn>& Column() { return Store::held(); }

}  // namespace

IWorldColumn* CameraNeighbours::column() { return Column().get(); }
void CameraNeighbours::column(std::shared_ptr<IWorldColumn> value) { Column() = std::move(value); }
void CameraNeighbours::Reset() { Store::Clear(); }
