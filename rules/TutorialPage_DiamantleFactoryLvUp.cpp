/*
 * Starts the base presentation, then sends the camera to the position the world reports; without a
 * world, a position or a camera manager the camera stays.
 */
#include "rules/TutorialPage_DiamantleFactoryLvUp.h"

#include <optional>

#include "Tessary/Event/EventName.h"
#include "rules/PlayNeighbours.h"
#include "rules/ITutorialWorld.h"
#include "rules/TutorialNeighbours.h"
#include "rules/ICameraManager.h"

void TutorialPage_DiamantleFactoryLvUp::OnPlay() {
    TutorialPage::OnPlay();
    const ITutorialWorld* world = TutorialNeighbours::world();
    const std::optional<platform::Vector3> at = world ? world->DismantleFactoryPosition() : std::nullopt;
    ICameraManager* camera = PlayNeighbours::cameraManager();
    // Hands over the whole position, whereas MoveCamera would keep only the height.
    if (at && camera) camera->MoveToTarget(*at);
}

const char* TutorialPage_DiamantleFactoryLvUp::CompleteMessage() const { return EventName::UI::OnClickFocusButton; }
