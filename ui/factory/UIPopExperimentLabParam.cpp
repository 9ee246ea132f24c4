/*
 * Sets where the popup is loaded from and attached, and disposes the parameter on exit.
 */
#include "ui/factory/UIPopExperimentLabParam.h"

#include "ui/lobby/UIManager.h"

void UIPopExperimentLabParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
}

void UIPopExperimentLabParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
