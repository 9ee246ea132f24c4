/*
 * Sets the popup's root, name and path after the base's own initialisation, and disposes of itself
 * as the last step of exit.
 */
#include "services/UIPopTermsParam.h"

#include "flow/PopupScreen.h"

void UIPopTermsParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = PopupScreen::PopupRoot();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
}

void UIPopTermsParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
