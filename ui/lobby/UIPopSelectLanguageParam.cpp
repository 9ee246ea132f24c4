/*
 * Fills in the language popup's root, name and path, and disposes of the parameter after the base
 * exit.
 */
#include "ui/lobby/UIPopSelectLanguageParam.h"

#include "ui/lobby/UIManager.h"

void UIPopSelectLanguageParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
}

void UIPopSelectLanguageParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
