#include "ui/progression/UIPopWorldMapRenewalParam.h"

#include "ui/lobby/UIManager.h"

UIPopWorldMapRenewalParam* UIPopWorldMapRenewalParam::Create(ShowType type, const std::string& worldKey) {
    UIPopWorldMapRenewalParam* param = UIBasePopupParamT::Create();
    param->showType = type;
    param->worldKey = worldKey;
    return param;
}

void UIPopWorldMapRenewalParam::Initialize() {
    UIBasePopupParamT::Initialize();
    UIManager* ui = UIManager::Instance();
    popupRoot = platform::WeakRef<platform::Transform>(ui != nullptr ? ui->UIPopupRoot() : nullptr);
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    showType = ShowType::NextWorld;
    worldKey.clear();
}

void UIPopWorldMapRenewalParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
