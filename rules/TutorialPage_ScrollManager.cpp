#include "rules/TutorialPage_ScrollManager.h"

#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "tables/TableTutorialData.h"
#include "ui/lobby/UIManager.h"

namespace {

void ToggleScreenLock(bool isLock) {
    if (UIManager* ui = UIManager::Instance()) ui->ToggleScrenLock(isLock);
}

}  // namespace

void TutorialPage_ScrollManager::OnPlay() {
    ToggleScreenLock(true);
    locked = true;
    const std::string target = tblTuto ? tblTuto->focusTarget() : std::string();
    Tessary::UIStateManager::Send(EventName::UI::OnJumpScroller, target, SCROLL_SECONDS);
    StartTimedWait(SCROLL_SECONDS);
}

void TutorialPage_ScrollManager::OnExit() {
    if (locked) ToggleScreenLock(false);
    locked = false;
    TutorialPage::OnExit();
}
