/*
 * Keeps the event-end popup locked from entry until the confirm button, which closes it and goes
 * on to the lobby.
 */
#include "ui/events/UIPopEventEndView.h"

#include "ui/progression/ProgressionScenes.h"

void UIPopEventEndView::OnEnter(UIPopEventEndModel* model) {
    UIPopupViewT::OnEnter(model);
    OnRefresh();
    if (model->BaseParam != nullptr) model->BaseParam->IsLockClose(true);
}

void UIPopEventEndView::OnBtnConfirm() {
    // Unlocked first, so that the lock no longer stands when the popup closes itself.
    if (Model != nullptr && Model->BaseParam != nullptr) Model->BaseParam->IsLockClose(false);
    OnCloseSelf();
    GoToMainGame();
}

void UIPopEventEndView::GoToMainGame() { ProgressionScenes::ToLobby(nullptr); }
