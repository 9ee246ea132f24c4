/*
 * Goes to the lobby on the first yes, ignoring repeated presses.
 */
#include "ui/events/UIPopGoMainView.h"

#include "ui/progression/ProgressionScenes.h"

void UIPopGoMainView::OnBtnYes() {
    if (isChangeScene) return;
    isChangeScene = true;
    ProgressionScenes::ToLobby(nullptr);
    OnCloseSelf();
}
