/*
 * Builds, resets and disposes of the param that carries a reward key into the gacha odds popup.
 */
#include "ui/progression/UIPopGachaInfoParam.h"

#include "ui/lobby/UIManager.h"

UIPopGachaInfoParam* UIPopGachaInfoParam::Create(const std::string& key) {
    UIPopGachaInfoParam* param = UIBasePopupParamT::Create();
    // Set after the base Create(), because Initialize() clears the key.
    param->key = key;
    return param;
}

void UIPopGachaInfoParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    key.clear();
}

void UIPopGachaInfoParam::OnExit() {
    UIBasePopupParamT::OnExit();
    // Comes last: nothing may use the param once it is disposed of.
    Dispose(this);
}
