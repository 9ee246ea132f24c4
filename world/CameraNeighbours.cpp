#include "world/CameraNeighbours.h"

#include "Tessary/Singleton/SingletonRegistry.h"
#include "world/IWorldColumn.h"

namespace {

std::shared_ptr<IWorldColumn>& Column() {
    static std::shared_ptr<IWorldColumn> held;
    static const bool enrolled = (Tessary::SingletonRegistry::Enrol(&CameraNeighbours::Reset), true);
    (void)enrolled;
    return held;
}

}  // namespace

IWorldColumn* CameraNeighbours::column() { return Column().get(); }
void CameraNeighbours::column(std::shared_ptr<IWorldColumn> value) { Column() = std::move(value); }
void CameraNeighbours::Reset() { Column().reset(); }
