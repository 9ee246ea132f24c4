/*
 * Builds the param that carries a research key and a title to the announcement popup, and disposes
 * of it on exit.
 */
#include "ui/factory/UIPopResearchCompleteParam.h"

#include "ui/lobby/UIManager.h"

UIPopResearchCompleteParam* UIPopResearchCompleteParam::Create(const std::string& resKey, const std::string& title) {
    UIPopResearchCompleteParam* param = UIBasePopupParamT::Create();
    param->resKey = resKey;
    param->txtTitle = title;
    return param;
}

void UIPopResearchCompleteParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    // Both strings start empty, so Initialize has to run before Create fills them.
    resKey.clear();
    txtTitle.clear();
}

void UIPopResearchCompleteParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
