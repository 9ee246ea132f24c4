/*
 * Carries one run's outcome to the result popup. Create fills in the caller's world and the nut
 * count, and Initialize puts both back to an empty result.
 */
#include "ui/lobby/UIPopMiniGameResultParam.h"

#include "flow/RuntimeDataManager.h"
#include "ui/lobby/UIManager.h"

UIPopMiniGameResultParam* UIPopMiniGameResultParam::Create(const std::string& worldKey) {
    UIPopMiniGameResultParam* param = UIBasePopupParamT::Create();
    param->worldKey = worldKey;
    // The count is copied here, so a later change to miniGameGoldNut does not reach a popup that
    // is already open.
    param->goldenNutCount = RuntimeDataManager::In()->miniGameGoldNut;
    return param;
}

void UIPopMiniGameResultParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    worldKey.clear();
    goldenNutCount = 0;
}

void UIPopMiniGameResultParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
