#include "ui/lobby/UIPopupClasses.h"

#include "ui/UIPopCheatState.h"
#include "ui/UIPopConfirmYesOrNoState.h"
#include "ui/UIPopNotificationState.h"
#include "ui/events/UIPopBuyEventPassState.h"
#include "ui/events/UIPopEventEntranceState.h"
#include "ui/events/UIPopEventGuideState.h"
#include "ui/events/UIPopPachinkoState.h"
#include "ui/factory/UIPopConfirmBuyState.h"
#include "ui/factory/UIPopConfirmPlaceManagerState.h"
#include "ui/factory/UIPopFactoryManagerSelectState.h"
#include "ui/factory/UIPopLaboratoryState.h"
#include "ui/library/UIPopLibraryState.h"
#include "ui/lobby/UIPopCloudLoadState.h"
#include "ui/lobby/UIPopEnterCouponState.h"
#include "ui/lobby/UIPopPurchaseGoodsState.h"
#include "ui/lobby/UIPopReviewState.h"
#include "ui/lobby/UIPopSelectLanguageState.h"
#include "ui/lobby/UIPopSettingState.h"
#include "ui/lobby/UIPopUserInfoState.h"
#include "ui/lobby/UIPopWarningState.h"
#include "ui/lobby/UIPopMiniGamePlayState.h"
#include "ui/lobby/UIPopMiniGameResultState.h"
#include "ui/lobby/UIPopMiniGameStarterState.h"
#include "ui/lobby/UIPopupTable.h"
#include "ui/progression/UIPopAskNextWorldState.h"
#include "ui/progression/UIPopEndingRewardState.h"
#include "ui/progression/UIPopNewWorldRewardState.h"
#include "ui/progression/UIPopUserLvUpState.h"
#include "ui/progression/UIPopWorldMapRenewalState.h"
#include "ui/progression/UIPopOpenNewContentsState.h"
#include "ui/progression/UIPopProductFindState.h"
#include "ui/progression/UIPopGachaInfoState.h"
#include "ui/progression/UIPopOpenRewardBoxState.h"
#include "ui/progression/UIPopOpenRewardResultState.h"
#include "ui/progression/UIPopRewardPageState.h"
#include "ui/progression/UIPopStoryState.h"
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
    UIPopupTable::Register<UIPopAskNextWorldState>("UIPopAskNextWorldState");
    UIPopupTable::Register<UIPopUserLvUpState>("UIPopUserLvUpState");
    UIPopupTable::Register<UIPopNewWorldRewardState>("UIPopNewWorldRewardState");
    UIPopupTable::Register<UIPopEndingRewardState>("UIPopEndingRewardState");
    UIPopupTable::Register<UIPopMiniGameStarterState>("UIPopMiniGameStarterState");
    UIPopupTable::Register<UIPopMiniGamePlayState>("UIPopMiniGamePlayState");
    UIPopupTable::Register<UIPopMiniGameResultState>("UIPopMiniGameResultState");
    UIPopupTable::Register<UIPopWorldMapRenewalState>("UIPopWorldMapRenewalState");
    UIPopupTable::Register<UIPopOpenNewContentsState>("UIPopOpenNewContentsState");
    UIPopupTable::Register<UIPopProductFindState>("UIPopProductFindState");
    UIPopupTable::Register<UIPopBuyEventPassState>("UIPopBuyEventPassState");
    UIPopupTable::Register<UIPopEventEntranceState>("UIPopEventEntranceState");
    UIPopupTable::Register<UIPopEventGuideState>("UIPopEventGuideState");
    UIPopupTable::Register<UIPopConfirmBuyState>("UIPopConfirmBuyState");
    UIPopupTable::Register<UIPopConfirmPlaceManagerState>("UIPopConfirmPlaceManagerState");
    UIPopupTable::Register<UIPopFactoryManagerSelectState>("UIPopFactoryManagerSelectState");
    UIPopupTable::Register<UIPopLaboratoryState>("UIPopLaboratoryState");
    UIPopupTable::Register<UIPopLibraryState>("UIPopLibraryState");
    UIPopupTable::Register<UIPopRewardPageState>("UIPopRewardPageState");
    UIPopupTable::Register<UIPopOpenRewardResultState>("UIPopOpenRewardResultState");
    UIPopupTable::Register<UIPopGachaInfoState>("UIPopGachaInfoState");
    UIPopupTable::Register<UIPopOpenRewardBoxState>("UIPopOpenRewardBoxState");
    UIPopupTable::Register<UIPopStoryState>("UIPopStoryState");
    UIPopupTable::Register<UIPopPurchaseConfirmState>("UIPopPurchaseConfirmState");
    UIPopupTable::Register<UIPopPurchaseDailyManagerState>("UIPopPurchaseDailyManagerState");
    UIPopupTable::Register<UIPopPurchaseGoodsState>("UIPopPurchaseGoodsState");
}
