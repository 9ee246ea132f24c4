// ===================================
// Tessary Code Gen
// OverWrite : False
// ===================================
#include "ui/UIPopShopSampleParam.h"

namespace UI {

// Sets this popup's root, name and path over the base's initial values; on exit Dispose(this)
// comes last, so no member may be used after it.
void UIPopShopSampleParam::Initialize() {
    Base::Initialize();
    popupRoot = UI::UIRoot::PopupRoot();
    popupName = "UIPopShopSample";
    popupPath = "Popup/Shop/";
}

void UIPopShopSampleParam::OnExit() {
    Base::OnExit();
    Dispose(this);
}

}  // namespace UI
