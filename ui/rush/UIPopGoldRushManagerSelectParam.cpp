/*
 * Tells the popup system what to load and under which root, and disposes of the parameter as the
 * last step of its exit.
 */
#include "ui/rush/UIPopGoldRushManagerSelectParam.h"

#include "ui/lobby/UIManager.h"

void UIPopGoldRushManagerSelectParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
}

void UIPopGoldRushManagerSelectParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
