/*
 * Builds the quest popup's param around one quest key and disposes of it on exit. Initialize
 * empties the key, so Create assigns it after the base call.
 */
#include "ui/progression/UIPopQuestInfoParam.h"

#include "ui/lobby/UIManager.h"

UIPopQuestInfoParam* UIPopQuestInfoParam::Create(const std::string& questKey) {
    UIPopQuestInfoParam* param = UIBasePopupParamT::Create();
    param->questKey = questKey;
    return param;
}

void UIPopQuestInfoParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    questKey.clear();
}

void UIPopQuestInfoParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
