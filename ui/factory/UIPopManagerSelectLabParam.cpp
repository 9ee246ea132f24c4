/*
 * Makes, sets up and gives back the parameter that carries a laboratory key to the popup.
 * Initialize leaves the key empty, so Create assigns it after the base Create has returned.
 */
#include "ui/factory/UIPopManagerSelectLabParam.h"

#include "ui/lobby/UIManager.h"

UIPopManagerSelectLabParam* UIPopManagerSelectLabParam::Create(const std::string& labKey) {
    UIPopManagerSelectLabParam* param = UIBasePopupParamT::Create();
    param->labKey = labKey;
    return param;
}

void UIPopManagerSelectLabParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    labKey.clear();
}

// Dispose goes last, since the object must not be touched after it.
void UIPopManagerSelectLabParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
