/*
 * Fills in the settings popup's root, name and path, and disposes of the parameter after the base
 * exit.
 */
#include "ui/lobby/UIPopSettingParam.h"

#include "ui/lobby/UIManager.h"

void UIPopSettingParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
}

void UIPopSettingParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
