/*
 * Builds the play popup's parameter for one world, with the nut count starting at zero.
 */
#include "ui/lobby/UIPopMiniGamePlayParam.h"

#include "ui/lobby/UIManager.h"

UIPopMiniGamePlayParam* UIPopMiniGamePlayParam::Create(const std::string& worldKey) {
    UIPopMiniGamePlayParam* param = UIBasePopupParamT::Create();
    param->worldKey = worldKey;
    return param;
}

void UIPopMiniGamePlayParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    // Clears any earlier values, so worldKey has to be set after this has run.
    worldKey.clear();
    curGetNut = 0;
}

void UIPopMiniGamePlayParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
