/*
 * Places the laboratory popup under the scene's popup root and disposes of its parameter on exit.
 */
#include "ui/factory/UIPopLaboratoryParam.h"

#include "ui/lobby/UIManager.h"

void UIPopLaboratoryParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
}

void UIPopLaboratoryParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
