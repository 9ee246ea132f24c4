/*
 * Makes, sets up and gives back the parameter that names the pet to show. Initialize empties the
 * key, and Create fills it in afterwards.
 */
#include "ui/factory/UIPopPetInfoParam.h"

#include "ui/lobby/UIManager.h"

UIPopPetInfoParam* UIPopPetInfoParam::Create(const std::string& petKey) {
    UIPopPetInfoParam* param = UIBasePopupParamT::Create();
    param->petKey = petKey;
    return param;
}

void UIPopPetInfoParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    petKey.clear();
}

// The base's exit work runs first, because Dispose ends the use of this object.
void UIPopPetInfoParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
