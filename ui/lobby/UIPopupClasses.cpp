#include "ui/lobby/UIPopupClasses.h"

#include "ui/UIPopCheatState.h"
#include "ui/UIPopConfirmYesOrNoState.h"
#include "ui/UIPopNotificationState.h"
#include "ui/events/UIPopPachinkoState.h"
#include "ui/lobby/UIPopCloudLoadState.h"
#include "ui/lobby/UIPopEnterCouponState.h"
#include "ui/lobby/UIPopReviewState.h"
#include "ui/lobby/UIPopSelectLanguageState.h"
#include "ui/lobby/UIPopSettingState.h"
#include "ui/lobby/UIPopUserInfoState.h"
#include "ui/lobby/UIPopWarningState.h"
#include "ui/lobby/UIPopupTable.h"
#include "ui/progression/UIPopGachaInfoState.h"
#include "ui/progression/UIPopOpenRewardBoxState.h"
#include "ui/progression/UIPopOpenRewardResultState.h"
#include "ui/progression/UIPopRewardPageState.h"
#include "ui/progression/UIPopStoryState.h"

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
    UIPopupTable::Register<UIPopRewardPageState>("UIPopRewardPageState");
    UIPopupTable::Register<UIPopOpenRewardResultState>("UIPopOpenRewardResultState");
    UIPopupTable::Register<UIPopGachaInfoState>("UIPopGachaInfoState");
    UIPopupTable::Register<UIPopOpenRewardBoxState>("UIPopOpenRewardBoxState");
    UIPopupTable::Register<UIPopStoryState>("UIPopStoryState");
}
