/*
 * Takes the player from the start button through the countdown. OnBtnStart hides the panel and
 * starts the counter, and the state calls OnNextCount to move it on. When the counter is done, its
 * callback announces that and closes the popup.
 */
#include "ui/lobby/UIPopMiniGameStarterView.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "platform/engine/GameObject.h"
#include "ui/lobby/UIMiniGameCounter.h"

void UIPopMiniGameStarterView::OnEnter(UIPopMiniGameStarterModel* model) {
    UIPopupViewT::OnEnter(model);
    if (UIMiniGameCounter* counter = uiCounter.get()) counter->HideText();
    if (platform::GameObject* panel = starter.get()) panel->SetActive(true);
}

void UIPopMiniGameStarterView::OnExit() {
    if (UIMiniGameCounter* counter = uiCounter.get()) counter->HideText();
    UIPopupViewT::OnExit();
}

void UIPopMiniGameStarterView::OnBtnStart() {
    if (platform::GameObject* panel = starter.get()) panel->SetActive(false);
    UIMiniGameCounter* counter = uiCounter.get();
    if (counter == nullptr) return;
    const platform::WeakRef<UIPopMiniGameStarterView> self(this);
    // The view is held weakly: OnCompleteStartCounting is sent even if the popup is gone, and only
    // the closing needs it.
    counter->Play([self] {
        Tessary::UIStateManager::Send(EventName::MiniGame::OnCompleteStartCounting);
        if (UIPopMiniGameStarterView* view = self.get()) view->OnCloseSelf();
    });
}

void UIPopMiniGameStarterView::OnNextCount() {
    if (UIMiniGameCounter* counter = uiCounter.get()) counter->Next();
}
