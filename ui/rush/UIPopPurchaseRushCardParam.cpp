/*
 * Tells the popup system which popup to load and where, and disposes of the parameter once the
 * base exit is done.
 */
#include "ui/rush/UIPopPurchaseRushCardParam.h"

#include "ui/lobby/UIManager.h"

void UIPopPurchaseRushCardParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
}

void UIPopPurchaseRushCardParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
