/*
 * Fills and resets the new-contents popup's parameter, looking up the unlock row from the type so
 * that the two agree.
 */
#include "rules/UIPopOpenNewContentsParam.h"

#include "flow/PopupScreen.h"
#include "tables/Unlock.h"

UIPopOpenNewContentsParam* UIPopOpenNewContentsParam::Create(UnlockType unlockType) {
    UIPopOpenNewContentsParam* param = UIBasePopupParamT::Create();
    param->unlockType = unlockType;
    // Borrowed from the table and possibly null, so readers must check it.
    param->unlockData = Tables::Unlock::Get(unlockType);
    return param;
}

void UIPopOpenNewContentsParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = PopupScreen::PopupRoot();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    unlockType = UnlockType::None;
    unlockData = nullptr;
}

void UIPopOpenNewContentsParam::OnExit() {
    UIBasePopupParamT::OnExit();
    // The last step, as the parameter is given up here.
    Dispose(this);
}
