/*
 * Locks the screen, sends the scroll request and lets a timed wait of the same length complete the
 * page; the exit unlocks.
 */
#include "rules/TutorialPage_ScrollManager.h"

#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "flow/PopupScreen.h"
#include "tables/TableTutorialData.h"

void TutorialPage_ScrollManager::OnPlay() {
    PopupScreen::ToggleScreenLock(true);
    locked = true;
    const std::string target = tblTuto ? tblTuto->focusTarget() : std::string();
    Tessary::UIStateManager::Send(EventName::UI::OnJumpScroller, target, SCROLL_SECONDS);
    StartTimedWait(SCROLL_SECONDS);
}

void TutorialPage_ScrollManager::OnExit() {
    // Unlocks only a lock this page took, since it may exit without having played.
    if (locked) PopupScreen::ToggleScreenLock(false);
    locked = false;
    TutorialPage::OnExit();
}
