/*
 * Fills, resets and returns the pooled parameter that carries a notice.
 */
#include "ui/UIPopNotificationParam.h"

#include "ui/lobby/UIManager.h"

namespace UI {

UIPopNotificationParam* UIPopNotificationParam::Create(const std::string& contents) {
    UIPopNotificationParam* param = Base::Create();
    // Set after creation, because Initialize() empties the text.
    param->contents = contents;
    return param;
}

void UIPopNotificationParam::Initialize() {
    Base::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    contents.clear();
}

void UIPopNotificationParam::OnExit() {
    Base::OnExit();
    contents.clear();
    // Disposal ends the parameter's use, so the text is cleared before it.
    Dispose(this);
}

}  // namespace UI
