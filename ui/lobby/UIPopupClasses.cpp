#include "ui/lobby/UIPopupClasses.h"

#include "services/UIPopCloudLoadState.h"
#include "services/UIPopEnterCouponState.h"
#include "services/UIPopReviewState.h"
#include "services/UIPopSelectLanguageState.h"
#include "services/UIPopSettingState.h"
#include "services/UIPopUserInfoState.h"
#include "services/UIPopWarningState.h"
#include "ui/UIPopConfirmYesOrNoState.h"
#include "ui/UIPopNotificationState.h"
#include "ui/lobby/UIPopupTable.h"

void UIPopupClasses::Register() {
    UIPopupTable::Register<UI::UIPopConfirmYesOrNoState>("UIPopConfirmYesOrNoState");
    UIPopupTable::Register<UI::UIPopNotificationState>("UIPopNotificationState");
    UIPopupTable::Register<UIPopCloudLoadState>("UIPopCloudLoadState");
    UIPopupTable::Register<UIPopEnterCouponState>("UIPopEnterCouponState");
    UIPopupTable::Register<UIPopReviewState>("UIPopReviewState");
    UIPopupTable::Register<UIPopSelectLanguageState>("UIPopSelectLanguageState");
    UIPopupTable::Register<UIPopSettingState>("UIPopSettingState");
    UIPopupTable::Register<UIPopUserInfoState>("UIPopUserInfoState");
    UIPopupTable::Register<UIPopWarningState>("UIPopWarningState");
}
