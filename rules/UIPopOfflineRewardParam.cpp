/*
 * Fills and resets the offline-reward popup's parameter; Initialize clears the key and both times,
 * so nothing from an earlier use remains.
 */
#include "rules/UIPopOfflineRewardParam.h"

#include "flow/PopupScreen.h"

UIPopOfflineRewardParam* UIPopOfflineRewardParam::Create(const std::string& worldKey, int64_t openTs, int64_t offTs) {
    UIPopOfflineRewardParam* param = UIBasePopupParamT::Create();
    param->worldKey = worldKey;
    param->openTs = openTs;
    param->offTs = offTs;
    return param;
}

void UIPopOfflineRewardParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = PopupScreen::PopupRoot();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    worldKey.clear();
    openTs = 0;
    offTs = 0;
}

void UIPopOfflineRewardParam::OnExit() {
    UIBasePopupParamT::OnExit();
    // Comes after the base exit, which still needs the object; nothing may use it afterwards.
    Dispose(this);
}
