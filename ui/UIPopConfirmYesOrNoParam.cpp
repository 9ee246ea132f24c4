/*
 * Fills, resets and returns the pooled parameter that carries a yes/no question.
 */
#include "ui/UIPopConfirmYesOrNoParam.h"

#include "ui/lobby/UIManager.h"

namespace UI {

UIPopConfirmYesOrNoParam* UIPopConfirmYesOrNoParam::Create(const std::string& contents) {
    UIPopConfirmYesOrNoParam* param = Base::Create();
    // The text is set after creation, because Initialize() clears it.
    param->contents = contents;
    return param;
}

void UIPopConfirmYesOrNoParam::Initialize() {
    Base::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    contents.clear();
}

void UIPopConfirmYesOrNoParam::OnExit() {
    Base::OnExit();
    contents.clear();
    // Cleared first and disposed last, so no old question stays in the pooled object.
    Dispose(this);
}

}  // namespace UI
