/*
 * Sets up the review popup's parameter with its root, name, path and world key, and disposes of it
 * after the base exit.
 */
#include "ui/lobby/UIPopReviewParam.h"

#include "ui/lobby/UIManager.h"

UIPopReviewParam* UIPopReviewParam::Create(const std::string& worldKey) {
    UIPopReviewParam* param = UIBasePopupParamT::Create();
    param->worldKey = worldKey;
    return param;
}

void UIPopReviewParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    // A parameter can be handed out again, so the last world's key must not linger.
    worldKey.clear();
}

void UIPopReviewParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
