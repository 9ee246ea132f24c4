/*
 * Builds the event info popup's parameter from a world and a tab.
 */
#include "ui/lobby/UIPopEventInfoParam.h"

#include "ui/lobby/UIManager.h"

UIPopEventInfoParam* UIPopEventInfoParam::Create(WorldType wType, EventInfoTabType tab) {
    UIPopEventInfoParam* param = UIBasePopupParamT::Create();
    // Written after the base Create, because an Initialize run later would put back Main and
    // Reward.
    param->wType = wType;
    param->tab = tab;
    return param;
}

void UIPopEventInfoParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    wType = WorldType::Main;
    tab = EventInfoTabType::Reward;
}

void UIPopEventInfoParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
