/*
 * Creates the booster popup's parameter for a world type, resets it in Initialize and gives it up
 * on exit.
 */
#include "ui/factory/UIPopBoosterParam.h"

#include "ui/lobby/UIManager.h"

UIPopBoosterParam* UIPopBoosterParam::Create(WorldType worldType) {
    UIPopBoosterParam* param = UIBasePopupParamT::Create();
    param->worldType = worldType;
    return param;
}

void UIPopBoosterParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    worldType = WorldType::Main;
}

void UIPopBoosterParam::OnExit() {
    UIBasePopupParamT::OnExit();
    // Comes last, after the base class has finished its exit.
    Dispose(this);
}
