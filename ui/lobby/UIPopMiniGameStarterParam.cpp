/*
 * Places the start panel under the scene's popup root, names its layout, and disposes of the param
 * on exit.
 */
#include "ui/lobby/UIPopMiniGameStarterParam.h"

#include "ui/lobby/UIManager.h"

void UIPopMiniGameStarterParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
}

void UIPopMiniGameStarterParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
