/*
 * Starts the modules, then the wait; without a row it is zero seconds.
 */
#include "rules/TutorialPage_Duration.h"

#include "tables/TableTutorialData.h"

void TutorialPage_Duration::OnPlay() {
    TutorialPage::OnPlay();
    StartTimedWait(tblTuto ? tblTuto->focusDuration() : 0.0f);
}
