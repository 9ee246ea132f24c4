/*
 * Carries the guide popup's help text together with its root, name and path, and disposes of
 * itself when the popup exits.
 */
#include "ui/events/UIPopEventGuideParam.h"

#include "ui/lobby/UIManager.h"

UIPopEventGuideParam* UIPopEventGuideParam::Create(const std::string& decs) {
    UIPopEventGuideParam* param = UIBasePopupParamT::Create();
    // Set after the base has created the parameter, since Initialize clears the text.
    param->decs = decs;
    return param;
}

void UIPopEventGuideParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    decs.clear();
}

void UIPopEventGuideParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
