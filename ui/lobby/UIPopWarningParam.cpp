/*
 * Builds the warning's parameter, fills in where its popup is placed and loaded from, and disposes
 * of it when the popup exits.
 */
#include "ui/lobby/UIPopWarningParam.h"

#include "ui/lobby/UIManager.h"

UIPopWarningParam* UIPopWarningParam::Create(const std::string& contents) {
    UIPopWarningParam* param = UIBasePopupParamT::Create();
    // Set after the base has created the parameter, because Initialize empties the text.
    param->contents = contents;
    return param;
}

void UIPopWarningParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    contents.clear();
}

void UIPopWarningParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
