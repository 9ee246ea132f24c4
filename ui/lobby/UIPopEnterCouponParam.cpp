/*
 * Sets the coupon popup's root, name and path, and ends the parameter's use with Dispose on exit.
 */
#include "ui/lobby/UIPopEnterCouponParam.h"

#include "ui/lobby/UIManager.h"

void UIPopEnterCouponParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
}

void UIPopEnterCouponParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
