#include "Tessary/Popup/PopupStack.h"

#include "Tessary/State/BaseUISubState.h"
#include "Tessary/State/UIState.h"

namespace Tessary {

void PopupStack::ClearPopupFSM(UIState& holder) {
    if (!holder.PopupFSM) return;
    for (auto* state : holder.PopupFSM->CurrentStates) {
        if (auto* popup = dynamic_cast<BaseUISubState*>(state)) {
            popup->Parent = nullptr;
            popup->PreState = nullptr;
            popup->NextState = nullptr;
        }
    }
    holder.CurPopup = nullptr;
    // Inactive while its popups exit, so that a close callback cannot open a popup into a stack being emptied.
    const bool wasActive = holder.IsActive;
    holder.IsActive = false;
    holder.PopupFSM->Clear();
    holder.IsActive = wasActive;
}

}  // namespace Tessary
