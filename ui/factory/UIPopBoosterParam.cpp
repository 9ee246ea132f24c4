#include "ui/factory/UIPopBoosterParam.h"

#include "ui/lobby/UIManager.h"

UIPopBoosterParam* UIPopBoosterParam::Create(WorldType worldType) {
    UIPopBoosterParam* param = UIBasePopupParamT::Create();
    param->worldType = worldType;
    return param;
}

void UIPopBoosterParam::Initialize() {
    UIBasePopupParamT::Initialize();
    UIManager* ui = UIManager::Instance();
    popupRoot = platform::WeakRef<platform::Transform>(ui != nullptr ? ui->UIPopupRoot() : nullptr);
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    worldType = WorldType::Main;
}

void UIPopBoosterParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
