#include "services/UIPopInternetCheckParam.h"

#include "ui/lobby/UIManager.h"

void UIPopInternetCheckParam::Initialize() {
    UIBasePopupParamT::Initialize();
    UIManager* ui = UIManager::Instance();
    popupRoot = platform::WeakRef<platform::Transform>(ui != nullptr ? ui->UIPopupRoot() : nullptr);
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
}

void UIPopInternetCheckParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
