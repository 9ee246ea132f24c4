#include "rules/TutorialPage_TouchTruck.h"

#include <optional>

#include "Tessary/Event/EventName.h"
#include "rules/ITutorialWorld.h"
#include "rules/TutorialNeighbours.h"

void TutorialPage_TouchTruck::OnPlay() {
    TutorialPage::OnPlay();
    const ITutorialWorld* world = TutorialNeighbours::world();
    const std::optional<platform::Vector3> at = world ? world->TruckPosition() : std::nullopt;
    if (at) MoveCamera(at->y);
}

const char* TutorialPage_TouchTruck::CompleteMessage() const { return EventName::World::TruckLoadStart; }
