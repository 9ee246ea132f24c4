#include "ui/factory/UIPopFactoryManagerSelectParam.h"

#include "ui/lobby/UIManager.h"

UIPopFactoryManagerSelectParam* UIPopFactoryManagerSelectParam::Create(const std::string& facKey) {
    UIPopFactoryManagerSelectParam* param = UIBasePopupParamT::Create();
    param->facKey = facKey;
    return param;
}

void UIPopFactoryManagerSelectParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    facKey.clear();
}

void UIPopFactoryManagerSelectParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
