/*
 * Locks the cheat popup on entry and unlocks it from its own close button.
 */
#include "ui/UIPopCheatView.h"

namespace UI {

void UIPopCheatView::OnEnter(UIPopCheatModel* model) {
    UIPopupViewT::OnEnter(model);
    if (model != nullptr && model->BaseParam != nullptr) model->BaseParam->IsLockClose(true);
}

void UIPopCheatView::OnBtnClose() {
    // Unlocked before closing, because the state's IsLockClose() follows this flag.
    if (Model != nullptr && Model->BaseParam != nullptr) Model->BaseParam->IsLockClose(false);
    OnClose();
}

}  // namespace UI
