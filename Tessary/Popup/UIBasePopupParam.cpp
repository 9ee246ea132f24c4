/*
 * Resets a parameter's handlers and flags for its next use, and runs its close handlers on exit.
 */
#include "Tessary/Popup/UIBasePopupParam.h"

namespace Tessary::UI {

void UIBasePopupParam::Initialize() {
    onConfirmCallback.Clear();
    onCancelCallback.Clear();
    onCloseCallback.Clear();
    isLockClose = false;
    isOpened = false;
}

void UIBasePopupParam::OnExit() {
    if (onCloseCallback) onCloseCallback.Invoke();
}

}  // namespace Tessary::UI
