/*
 * Carries the rank and the receive action of the rank-result popup, and disposes of itself when
 * the popup exits.
 */
#include "ui/events/UIPopEventRankResultParam.h"

#include "ui/lobby/UIManager.h"

UIPopEventRankResultParam* UIPopEventRankResultParam::Create(int rank, std::function<void()> onReceive) {
    UIPopEventRankResultParam* param = UIBasePopupParamT::Create();
    param->rank = rank;
    param->onBtnReceive = std::move(onReceive);
    return param;
}

void UIPopEventRankResultParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    // Drops the former action with all it captured, so that a parameter used again cannot run it.
    onBtnReceive = nullptr;
    rank = 0;
}

void UIPopEventRankResultParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
