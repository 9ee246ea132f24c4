/*
 * Creates, resets and disposes of the param that tells the research list which laboratory it
 * serves.
 */
#include "ui/factory/UIPopResearchListParam.h"

#include "ui/lobby/UIManager.h"

UIPopResearchListParam* UIPopResearchListParam::Create(const std::string& labKey) {
    UIPopResearchListParam* param = UIBasePopupParamT::Create();
    param->labKey = labKey;
    return param;
}

void UIPopResearchListParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    // Has to run before Create fills the key, which would otherwise be lost.
    labKey.clear();
}

void UIPopResearchListParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
