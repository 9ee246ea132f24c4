/*
 * Changes the global time scale on play; the exit sets it to exactly 1, not to the value found
 * before.
 */
#include "rules/TutorialPage_WaitTruck.h"

#include "Tessary/Event/EventName.h"
#include "platform/engine/Time.h"

void TutorialPage_WaitTruck::OnPlay() {
    TutorialPage::OnPlay();
    platform::Time::timeScale(WAIT_TIME_SCALE);
}

void TutorialPage_WaitTruck::OnExit() {
    platform::Time::timeScale(1.0f);
    TutorialPage::OnExit();
}

const char* TutorialPage_WaitTruck::CompleteMessage() const { return EventName::World::ArrivedTruck; }
