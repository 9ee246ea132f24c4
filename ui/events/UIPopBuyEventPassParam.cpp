#include "ui/events/UIPopBuyEventPassParam.h"

#include "ui/lobby/UIManager.h"

UIPopBuyEventPassParam* UIPopBuyEventPassParam::Create(WorldType wType) {
    UIPopBuyEventPassParam* param = UIBasePopupParamT::Create();
    param->worldType = wType;
    return param;
}

void UIPopBuyEventPassParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    worldType = WorldType::Main;
}

void UIPopBuyEventPassParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
