#include "services/UIPopTermsParam.h"

#include "ui/lobby/UIManager.h"

void UIPopTermsParam::Initialize() {
    UIBasePopupParamT::Initialize();
    UIManager* ui = UIManager::Instance();
    popupRoot = platform::WeakRef<platform::Transform>(ui != nullptr ? ui->UIPopupRoot() : nullptr);
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
}

void UIPopTermsParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
