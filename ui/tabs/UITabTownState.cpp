/*
 * Refreshes the town's buildings on a RefreshAsset event and starts the town tutorials when the
 * tab's transition completes.
 */
#include "ui/tabs/UITabTownState.h"

#include "rules/TutorialManager.h"
#include "ui/tabs/UITabTownView.h"

void UITabTownState::OnTabTransitionComplete() {
    if (TutorialManager::HasInstance()) TutorialManager::In()->PlayTutorialWithStartType(TutorialStartType::OnTabTown);
}

void UITabTownState::OnEvent(Tessary::EventMessage* msg) {
    // The base handler must run: it turns TabTransitionComplete into the call above.
    UITabState::OnEvent(msg);
    if (msg == nullptr || msg->Msg != EventName::UI::RefreshAsset) return;
    if (auto* view = dynamic_cast<UITabTownView*>(View())) view->OnRefresh();
}
