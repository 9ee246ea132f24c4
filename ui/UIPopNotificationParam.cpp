#include "ui/UIPopNotificationParam.h"

#include "ui/lobby/UIManager.h"

namespace UI {

UIPopNotificationParam* UIPopNotificationParam::Create(const std::string& contents) {
    UIPopNotificationParam* param = UIBasePopupParamT::Create();
    param->contents = contents;
    return param;
}

void UIPopNotificationParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    contents.clear();
}

void UIPopNotificationParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}

}  // namespace UI
