/*
 * Starts the base presentation, then looks up the row's focus object and moves the camera to its
 * height.
 */
#include "rules/TutorialPage_TouchStaff.h"

#include "Tessary/Event/EventName.h"
#include "platform/engine/Transform.h"
#include "rules/FocusObject.h"
#include "rules/FocusObjectManager.h"
#include "tables/TableTutorialData.h"

void TutorialPage_TouchStaff::OnPlay() {
    TutorialPage::OnPlay();
    if (!tblTuto) return;
    const FocusObject* target = FocusObjectManager::GetFocusObject(tblTuto->focusObjectType(), tblTuto->focusTarget());
    // Either the object or its transform may be absent; both cases skip the move.
    if (const platform::Transform* tr = target ? target->tr.get() : nullptr) MoveCamera(tr->position().y);
}

const char* TutorialPage_TouchStaff::CompleteMessage() const { return EventName::World::OnTouchStaff; }
