#include "services/UIPopTermsParam.h"

#include "ui/lobby/UIManager.h"

void UIPopTermsParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
}

void UIPopTermsParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
