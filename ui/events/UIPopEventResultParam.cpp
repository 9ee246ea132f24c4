/*
 * Carries the world type whose rewards the event-result popup lists, and disposes of itself when
 * the popup exits.
 */
#include "ui/events/UIPopEventResultParam.h"

#include "ui/lobby/UIManager.h"

UIPopEventResultParam* UIPopEventResultParam::Create(WorldType wType) {
    UIPopEventResultParam* param = UIBasePopupParamT::Create();
    // Set after the base call, since Initialize puts the type back to Main.
    param->worldType = wType;
    return param;
}

void UIPopEventResultParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    worldType = WorldType::Main;
}

void UIPopEventResultParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
