/*
 * Sets the level pass popup's root, name and path, and disposes of the parameter last on exit.
 */
#include "ui/lobby/UIPopLvPassParam.h"

#include "ui/lobby/UIManager.h"

void UIPopLvPassParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
}

void UIPopLvPassParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
