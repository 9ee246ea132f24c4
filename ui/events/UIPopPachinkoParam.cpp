/*
 * Points the popup at the scene's root and its own template, and disposes the parameter on exit.
 */
#include "ui/events/UIPopPachinkoParam.h"

#include "ui/lobby/UIManager.h"

void UIPopPachinkoParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
}

void UIPopPachinkoParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
