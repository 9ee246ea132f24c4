#include "ui/progression/UIPopUserLvUpParam.h"

#include "ui/lobby/UIManager.h"

void UIPopUserLvUpParam::Initialize() {
    UIBasePopupParamT::Initialize();
    UIManager* ui = UIManager::Instance();
    popupRoot = platform::WeakRef<platform::Transform>(ui != nullptr ? ui->UIPopupRoot() : nullptr);
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
}

void UIPopUserLvUpParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
