#include "ui/lobby/UIPopupClasses.h"

#include "ui/UIPopCheatState.h"
#include "ui/UIPopConfirmYesOrNoState.h"
#include "ui/UIPopNotificationState.h"
#include "ui/events/UIPopPachinkoState.h"
#include "ui/lobby/UIPopCloudLoadState.h"
#include "ui/lobby/UIPopEnterCouponState.h"
#include "ui/lobby/UIPopPurchaseGoodsState.h"
#include "ui/lobby/UIPopReviewState.h"
#include "ui/lobby/UIPopSelectLanguageState.h"
#include "ui/lobby/UIPopSettingState.h"
#include "ui/lobby/UIPopUserInfoState.h"
#include "ui/lobby/UIPopWarningState.h"
#include "ui/lobby/UIPopupTable.h"
#include "ui/shop/UIPopPurchaseConfirmState.h"
#include "ui/shop/UIPopPurchaseDailyManagerState.h"

void UIPopupClasses::Register() {
    UIPopupTable::Register<UI::UIPopCheatState>("UIPopCheatState");
    UIPopupTable::Register<UI::UIPopConfirmYesOrNoState>("UIPopConfirmYesOrNoState");
    UIPopupTable::Register<UI::UIPopNotificationState>("UIPopNotificationState");
    UIPopupTable::Register<UIPopCloudLoadState>("UIPopCloudLoadState");
    UIPopupTable::Register<UIPopEnterCouponState>("UIPopEnterCouponState");
    UIPopupTable::Register<UIPopReviewState>("UIPopReviewState");
    UIPopupTable::Register<UIPopSelectLanguageState>("UIPopSelectLanguageState");
    UIPopupTable::Register<UIPopSettingState>("UIPopSettingState");
    UIPopupTable::Register<UIPopUserInfoState>("UIPopUserInfoState");
    UIPopupTable::Register<UIPopWarningState>("UIPopWarningState");
    UIPopupTable::Register<UIPopPachinkoState>("UIPopPachinkoState");
    UIPopupTable::Register<UIPopPurchaseConfirmState>("UIPopPurchaseConfirmState");
    UIPopupTable::Register<UIPopPurchaseDailyManagerState>("UIPopPurchaseDailyManagerState");
    UIPopupTable::Register<UIPopPurchaseGoodsState>("UIPopPurchaseGoodsState");
}
