/*
 * Sets the scene's popup root, name and path before opening, and disposes the parameter on exit.
 */
#include "ui/events/UIPopGoMainParam.h"

#include "ui/lobby/UIManager.h"

void UIPopGoMainParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
}

void UIPopGoMainParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
