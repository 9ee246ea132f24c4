/*
 * Builds, resets and disposes the parameter that carries the manager key to the popup.
 */
#include "ui/factory/UIPopConfirmPlaceManagerParam.h"

#include "ui/lobby/UIManager.h"

UIPopConfirmPlaceManagerParam* UIPopConfirmPlaceManagerParam::Create(const std::string& manKey) {
    UIPopConfirmPlaceManagerParam* param = Base::Create();
    param->manKey = manKey;
    return param;
}

void UIPopConfirmPlaceManagerParam::Initialize() {
    Base::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    manKey.clear();
}

void UIPopConfirmPlaceManagerParam::OnExit() {
    Base::OnExit();
    // Disposal comes last: nothing may touch the parameter after it.
    Dispose(this);
}
