#include "ui/lobby/UIPopPackageParam.h"

#include "ui/lobby/UIManager.h"

UIPopPackageParam* UIPopPackageParam::Create(const std::string& productKey) {
    UIPopPackageParam* param = UIBasePopupParamT::Create();
    param->productKey = productKey;
    return param;
}

void UIPopPackageParam::Initialize() {
    UIBasePopupParamT::Initialize();
    UIManager* ui = UIManager::Instance();
    popupRoot = platform::WeakRef<platform::Transform>(ui != nullptr ? ui->UIPopoverRoot() : nullptr);
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    productKey.clear();
}

void UIPopPackageParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
