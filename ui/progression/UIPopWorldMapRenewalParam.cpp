/*
 * Builds the world map popup's parameter. Create stores the type and key once the base has made
 * the object; an Initialize after that would put back NextWorld and an empty key. On exit the
 * object disposes of itself last.
 */
#include "ui/progression/UIPopWorldMapRenewalParam.h"

#include "ui/lobby/UIManager.h"

UIPopWorldMapRenewalParam* UIPopWorldMapRenewalParam::Create(ShowType type, const std::string& worldKey) {
    UIPopWorldMapRenewalParam* param = UIBasePopupParamT::Create();
    param->showType = type;
    param->worldKey = worldKey;
    return param;
}

void UIPopWorldMapRenewalParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    showType = ShowType::NextWorld;
    worldKey.clear();
}

void UIPopWorldMapRenewalParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
