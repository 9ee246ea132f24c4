/*
 * Builds, resets and disposes of the param that carries a world key into the ending-reward popup.
 */
#include "ui/progression/UIPopEndingRewardParam.h"

#include "ui/lobby/UIManager.h"

UIPopEndingRewardParam* UIPopEndingRewardParam::Create(const std::string& worldKey) {
    UIPopEndingRewardParam* param = UIBasePopupParamT::Create();
    // Set after the base Create(), because Initialize() clears worldKey and would wipe an earlier
    // value.
    param->worldKey = worldKey;
    return param;
}

void UIPopEndingRewardParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    // Keeps a param that is initialized again from naming the previous world.
    worldKey.clear();
}

void UIPopEndingRewardParam::OnExit() {
    UIBasePopupParamT::OnExit();
    // Comes last: nothing may use the param once it is disposed of.
    Dispose(this);
}
