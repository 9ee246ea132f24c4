/*
 * Builds, resets and disposes of the param that carries a world key into the next-world popup.
 */
#include "ui/progression/UIPopAskNextWorldParam.h"

#include "ui/lobby/UIManager.h"

UIPopAskNextWorldParam* UIPopAskNextWorldParam::Create(const std::string& worldKey) {
    // The key is assigned last, because Initialize() clears worldKey and would wipe one set
    // earlier.
    UIPopAskNextWorldParam* param = UIBasePopupParamT::Create();
    param->worldKey = worldKey;
    return param;
}

void UIPopAskNextWorldParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    // Keeps a param that is initialized again from carrying the previous world's key.
    worldKey.clear();
}

void UIPopAskNextWorldParam::OnExit() {
    UIBasePopupParamT::OnExit();
    // Comes last: nothing may use the param once it is disposed of.
    Dispose(this);
}
