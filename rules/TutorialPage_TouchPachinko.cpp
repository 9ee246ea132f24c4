/*
 * Starts the base presentation, then moves the camera if the world reports a position.
 */
#include "rules/TutorialPage_TouchPachinko.h"

#include <optional>

#include "Tessary/Event/EventName.h"
#include "rules/ITutorialWorld.h"
#include "rules/TutorialNeighbours.h"

void TutorialPage_TouchPachinko::OnPlay() {
    TutorialPage::OnPlay();
    const ITutorialWorld* world = TutorialNeighbours::world();
    const std::optional<platform::Vector3> at = world ? world->PachinkoFactoryPosition() : std::nullopt;
    // Only the height is used, so the camera goes to x 0, z 0.
    if (at) MoveCamera(at->y);
}

const char* TutorialPage_TouchPachinko::CompleteMessage() const { return EventName::Event::OnOpenPachinkoGame; }
