/*
 * Creates the manager info popup's parameter, resets it and gives it up on exit.
 */
#include "ui/factory/UIPopManagerInfoParam.h"

#include "ui/lobby/UIManager.h"

UIPopManagerInfoParam* UIPopManagerInfoParam::Create(const std::string& key) {
    UIPopManagerInfoParam* param = UIBasePopupParamT::Create();
    // Initialize() clears this key, so it must be set afterwards.
    param->managerKey = key;
    return param;
}

void UIPopManagerInfoParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    managerKey.clear();
}

void UIPopManagerInfoParam::OnExit() {
    UIBasePopupParamT::OnExit();
    // Stays last, because the object is given up here.
    Dispose(this);
}
