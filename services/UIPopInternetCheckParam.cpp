#include "services/UIPopInternetCheckParam.h"

#include "flow/SceneUI.h"

void UIPopInternetCheckParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = SceneUI::PopupRoot();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
}

void UIPopInternetCheckParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
