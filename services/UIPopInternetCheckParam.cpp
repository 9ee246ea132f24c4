/*
 * Fills in where the popup is created and what it is called, and gives the parameter up on exit.
 */
#include "services/UIPopInternetCheckParam.h"

#include "flow/PopupScreen.h"

void UIPopInternetCheckParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = PopupScreen::PopupRoot();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
}

void UIPopInternetCheckParam::OnExit() {
    UIBasePopupParamT::OnExit();
    // Comes last, so that nothing here touches the object after it is given up.
    Dispose(this);
}
