#include "services/UIPopTermsParam.h"

#include "flow/SceneUI.h"

void UIPopTermsParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = SceneUI::PopupRoot();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
}

void UIPopTermsParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
