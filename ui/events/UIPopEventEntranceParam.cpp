/*
 * Creates the event entrance popup's parameter, fills in its root, name and path, and disposes of
 * it when the popup exits.
 */
#include "ui/events/UIPopEventEntranceParam.h"

#include "ui/lobby/UIManager.h"

UIPopEventEntranceParam* UIPopEventEntranceParam::Create() {
    return UIBasePopupParamT::Create();
}

void UIPopEventEntranceParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
}

void UIPopEventEntranceParam::OnExit() {
    UIBasePopupParamT::OnExit();
    // Comes last, as the parameter gives itself up here.
    Dispose(this);
}
