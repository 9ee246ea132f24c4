/*
 * Fills in the profile popup's root, name and path, and disposes of the parameter after the base
 * exit.
 */
#include "ui/lobby/UIPopUserInfoParam.h"

#include "ui/lobby/UIManager.h"

void UIPopUserInfoParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
}

void UIPopUserInfoParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
