/*
 * Fills in the daily manager popup's root, name, path and manager key, and disposes of the
 * parameter on exit.
 */
#include "ui/shop/UIPopPurchaseDailyManagerParam.h"

#include "ui/lobby/UIManager.h"

UIPopPurchaseDailyManagerParam* UIPopPurchaseDailyManagerParam::Create(const std::string& manKey) {
    UIPopPurchaseDailyManagerParam* param = Base::Create();
    param->manKey = manKey;
    return param;
}

void UIPopPurchaseDailyManagerParam::Initialize() {
    Base::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    manKey.clear();
}

void UIPopPurchaseDailyManagerParam::OnExit() {
    Base::OnExit();
    // Comes last, since nothing may touch the object after it.
    Dispose(this);
}
