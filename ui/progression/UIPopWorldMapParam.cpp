/*
 * Builds the earlier world map's parameter. Initialize resets the type to Current and empties the
 * key, so Create writes the caller's two values only after the base has made the object.
 */
#include "ui/progression/UIPopWorldMapParam.h"

#include "ui/lobby/UIManager.h"

UIPopWorldMapParam* UIPopWorldMapParam::Create(ShowType type, const std::string& worldKey) {
    UIPopWorldMapParam* param = UIBasePopupParamT::Create();
    param->showType = type;
    param->worldKey = worldKey;
    return param;
}

void UIPopWorldMapParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    showType = ShowType::Current;
    worldKey.clear();
}

void UIPopWorldMapParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
