/*
 * Names the popup, its path and its root, and disposes of the parameter at the end of its exit.
 */
#include "ui/rush/UIPopRushPassParam.h"

#include "ui/lobby/UIManager.h"

void UIPopRushPassParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
}

void UIPopRushPassParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
