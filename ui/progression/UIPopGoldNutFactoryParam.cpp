/*
 * Sets where the gold nut factory popup is loaded and shown, and disposes of its param on exit.
 */
#include "ui/progression/UIPopGoldNutFactoryParam.h"

#include "ui/lobby/UIManager.h"

void UIPopGoldNutFactoryParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
}

void UIPopGoldNutFactoryParam::OnExit() {
    UIBasePopupParamT::OnExit();
    // Comes last: nothing may use the param once it is disposed of.
    Dispose(this);
}
