/*
 * Carries the laboratory and manager keys to the popup; Create sets them on an object from the
 * base class, and OnExit gives it up.
 */
#include "ui/factory/UIPopConfirmPlaceManagerLabParam.h"

#include "ui/lobby/UIManager.h"

UIPopConfirmPlaceManagerLabParam* UIPopConfirmPlaceManagerLabParam::Create(const std::string& labKey,
                                                                           const std::string& manKey) {
    UIPopConfirmPlaceManagerLabParam* param = UIBasePopupParamT::Create();
    param->_labKey = labKey;
    param->_manKey = manKey;
    return param;
}

void UIPopConfirmPlaceManagerLabParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    // Both keys are emptied so that a reused object does not name the previous manager.
    _labKey.clear();
    _manKey.clear();
}

void UIPopConfirmPlaceManagerLabParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
