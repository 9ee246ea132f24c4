#include "services/UIPopInternetCheckParam.h"

#include "ui/lobby/UIManager.h"

void UIPopInternetCheckParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
}

void UIPopInternetCheckParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
