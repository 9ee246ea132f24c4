/*
 * Tells the package popup which product to offer, and places it under the popover root.
 */
#include "ui/lobby/UIPopPackageParam.h"

#include "ui/lobby/UIManager.h"

UIPopPackageParam* UIPopPackageParam::Create(const std::string& productKey) {
    UIPopPackageParam* param = UIBasePopupParamT::Create();
    // Set after the base's Create, because an Initialize run later would clear it.
    param->productKey = productKey;
    return param;
}

void UIPopPackageParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopoverRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    productKey.clear();
}

void UIPopPackageParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
