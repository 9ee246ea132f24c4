#include "rules/TutorialPage_TouchTruck.h"

#include <optional>

#include "Tessary/Event/EventName.h"
#include "rules/ICameraManager.h"
#include "rules/ITutorialWorld.h"
#include "rules/PlayNeighbours.h"
#include "rules/TutorialNeighbours.h"

void TutorialPage_TouchTruck::OnPlay() {
    TutorialPage::OnPlay();
    const ITutorialWorld* world = TutorialNeighbours::world();
    const std::optional<platform::Vector3> at = world ? world->TruckPosition() : std::nullopt;
    if (!at) return;
    // A truck already in view keeps the view: the packer it waits for is filled from the junk above, and
    // scrolling down to the truck would hide that junk under the quest panel. Only its height counts, since
    // it may be driving off to the side just then.
    const ICameraManager* camera = PlayNeighbours::cameraManager();
    if (camera != nullptr && camera->IsVisibleTarget(platform::Vector3(0.0f, at->y, at->z))) return;
    MoveCamera(at->y);
}

const char* TutorialPage_TouchTruck::CompleteMessage() const { return EventName::World::TruckLoadStart; }
