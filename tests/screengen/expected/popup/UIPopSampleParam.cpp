// ===================================
// Tessary Code Gen
// OverWrite : False
// ===================================
#include "ui/popups/UIPopSampleParam.h"

namespace UI {

// Fills in where the popup lives after the base's initialisation; OnExit ends with Dispose(this),
// so code added there belongs before that call.
void UIPopSampleParam::Initialize() {
    Base::Initialize();
    popupRoot = UI::UIRoot::PopupRoot();
    popupName = "UIPopSample";
    popupPath = "Popup/";
}

void UIPopSampleParam::OnExit() {
    Base::OnExit();
    Dispose(this);
}

}  // namespace UI
