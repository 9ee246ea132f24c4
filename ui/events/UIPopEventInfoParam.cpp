/*
 * Carries the world type and first tab of the event info popup, and disposes of itself when the
 * popup exits.
 */
#include "ui/events/UIPopEventInfoParam.h"

#include "ui/lobby/UIManager.h"

UIPopEventInfoParam* UIPopEventInfoParam::Create(WorldType wType, EventInfoTabType tabType) {
    UIPopEventInfoParam* param = UIBasePopupParamT::Create();
    // Both values are set after the base call, since Initialize puts them back to Main and Reward.
    param->worldType = wType;
    param->tabType = tabType;
    return param;
}

void UIPopEventInfoParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    worldType = WorldType::Main;
    tabType = EventInfoTabType::Reward;
}

void UIPopEventInfoParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
