/*
 * Sets the guide popup's root, name and path, and disposes of the parameter last on exit.
 */
#include "ui/lobby/UIPopATTGuideParam.h"

#include "ui/lobby/UIManager.h"

void UIPopATTGuideParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
}

void UIPopATTGuideParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
