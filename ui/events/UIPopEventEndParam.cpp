/*
 * Fills in the event-end popup's root, name and path, and disposes of the parameter once the popup
 * exits.
 */
#include "ui/events/UIPopEventEndParam.h"

#include "ui/lobby/UIManager.h"

void UIPopEventEndParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
}

void UIPopEventEndParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
