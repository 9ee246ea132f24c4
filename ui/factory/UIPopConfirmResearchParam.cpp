/*
 * Fills the parameter with the laboratory and research keys, resets both on initialization and
 * disposes it on exit.
 */
#include "ui/factory/UIPopConfirmResearchParam.h"

#include "ui/lobby/UIManager.h"

UIPopConfirmResearchParam* UIPopConfirmResearchParam::Create(const std::string& labKey, const std::string& resKey) {
    UIPopConfirmResearchParam* param = UIBasePopupParamT::Create();
    param->labKey = labKey;
    param->resKey = resKey;
    return param;
}

void UIPopConfirmResearchParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    labKey.clear();
    resKey.clear();
}

void UIPopConfirmResearchParam::OnExit() {
    UIBasePopupParamT::OnExit();
    // Last on purpose: the parameter must not be used once it is disposed.
    Dispose(this);
}
