/*
 * Sets the level-up popup's name, path and root, and gives the parameter up with Dispose as the
 * last step of its exit.
 */
#include "ui/progression/UIPopUserLvUpParam.h"

#include "ui/lobby/UIManager.h"

void UIPopUserLvUpParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
}

void UIPopUserLvUpParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
