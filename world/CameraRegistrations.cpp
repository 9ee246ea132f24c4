/*
 * Connects the cameras in one call: the column is a new shared object, while the scene's manager
 * is looked up afresh at each use, so no stale pointer is kept.
 */
#include "world/CameraRegistrations.h"

#include <memory>

#include "rules/PlayNeighbours.h"
#include "world/CameraManager.h"
#include "world/CameraNeighbours.h"
#include "world/UnitColumn.h"
#include "world/WorldNeighbours.h"

namespace {

// A forwarder: the scene's camera manager comes and goes with its scene.
class SceneCamera : public IWorldCamera {
public:
    void RefreshBottomBoundary() override {
        // With no manager in the scene the request is simply dropped.
        if (CameraManager* camera = CameraManager::In()) camera->RefreshBottomBoundary(false);
    }
};

}  // namespace

void CameraRegistrations::Register() {
    CameraNeighbours::column(std::make_shared<UnitColumn>());
    WorldNeighbours::camera(std::make_shared<SceneCamera>());
    PlayNeighbours::cameraManager([]() -> ICameraManager* { return CameraManager::In(); });
}
