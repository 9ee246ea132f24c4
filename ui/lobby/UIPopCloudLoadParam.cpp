/*
 * Tells the popup system where the cloud load popup lives, and disposes of the parameter after the
 * base exit.
 */
#include "ui/lobby/UIPopCloudLoadParam.h"

#include "ui/lobby/UIManager.h"

void UIPopCloudLoadParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
}

void UIPopCloudLoadParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
