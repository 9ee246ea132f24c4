/*
 * Fills and resets the booster popup's parameter. Initialize puts the world back to Main, so
 * Create sets the caller's world afterwards.
 */
#include "rules/UIPopBoosterParam.h"

#include "flow/PopupScreen.h"

UIPopBoosterParam* UIPopBoosterParam::Create(WorldType worldType) {
    UIPopBoosterParam* param = UIBasePopupParamT::Create();
    param->worldType = worldType;
    return param;
}

void UIPopBoosterParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = PopupScreen::PopupRoot();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    worldType = WorldType::Main;
}

void UIPopBoosterParam::OnExit() {
    UIBasePopupParamT::OnExit();
    // Must stay last: the parameter is given up here.
    Dispose(this);
}
