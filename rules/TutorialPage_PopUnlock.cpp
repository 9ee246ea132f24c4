/*
 * Starts the base presentation, then sends the popup request with a parameter whose close callback
 * completes the page.
 */
#include "rules/TutorialPage_PopUnlock.h"

#include <memory>

#include "Tessary/Event/EventName.h"
#include "Tessary/Popup/UIBasePopupContextExtention.h"
#include "Tessary/State/UIStateManager.h"
#include "tables/TableTutorialData.h"
#include "tables/TableUnlockData.h"
#include "tables/generated/TablesUnlock.h"
#include "rules/UIPopOpenNewContentsParam.h"

void TutorialPage_PopUnlock::OnPlay() {
    TutorialPage::OnPlay();
    const auto* unlock = tblTuto ? Tables::Unlock::Get(tblTuto->tutorialParam()) : nullptr;
    if (!unlock) return;  // the table logged the missing row
    UIPopOpenNewContentsParam* param = UIPopOpenNewContentsParam::Create(unlock->unlockType());
    // The popup can outlive the page, so the callback holds it weakly and skips a page that is
    // gone or already ended.
    const std::weak_ptr<TutorialPage> self = weak_from_this();
    Tessary::UI::UIBasePopupContextExtention::AddCloseCallback(param, [self] {
        const std::shared_ptr<TutorialPage> page = self.lock();
        if (page && !page->HasExited()) page->CompletePage();
    });
    // Sent last, once the close callback is attached.
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopNewContents, param);
}
