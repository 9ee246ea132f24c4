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
#include "ui/factory/UIPopManagerInfoState.h"
#include "ui/factory/UIPopPetInfoState.h"
#include "ui/factory/UIPopBoosterState.h"
#include "ui/factory/UIPopFactory.h"
#include "ui/factory/UIPopManagerSelect.h"
#include "ui/lobby/UIPopADDroneState.h"
#include "ui/lobby/UIPopATTGuide.h"
#include "ui/factory/UIPopConfirmPlaceManagerLabState.h"
#include "ui/factory/UIPopConfirmResearchState.h"
#include "ui/factory/UIPopExperimentLabState.h"
#include "ui/factory/UIPopManagerSelectLabState.h"
#include "ui/factory/UIPopResearchAlarmState.h"
#include "ui/factory/UIPopResearchListState.h"
#include "ui/library/UIPopLibraryState.h"
#include "ui/lobby/UIPopCloudLoadState.h"
#include "ui/lobby/UIPopLvPassState.h"
#include "ui/lobby/UIPopPackageState.h"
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
#include "ui/progression/UIPopGoldNutFactoryState.h"
#include "ui/progression/UIPopOfflineRewardState.h"
#include "ui/progression/UIPopQuestInfoState.h"
#include "rules/EventPass.h"
#include "ui/events/UIPopEventEndState.h"
#include "ui/events/UIPopEventInfoState.h"
#include "ui/events/UIPopEventRankResultState.h"
#include "ui/events/UIPopEventResultState.h"
#include "ui/events/UIPopGoMainState.h"
#include "ui/shop/UIPopPurchaseConfirmState.h"
#include "ui/shop/UIPopPurchaseDailyManagerState.h"
#include "ui/rush/UIPopGoldRushResultState.h"
#include "ui/rush/UIPopPurchaseRushCardState.h"
#include "ui/rush/UIPopRushPassState.h"
#include "ui/rush/UIPopGoldRushManagerSelectState.h"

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
    UIPopupTable::Register<UIPopManagerInfoState>("UIPopManagerInfoState");
    UIPopupTable::Register<UIPopPetInfoState>("UIPopPetInfoState");
    UIPopupTable::Register<UIPopADDroneState>("UIPopADDroneState");
    UIPopupTable::Register<UIPopBoosterState>("UIPopBoosterState");
    UIPopupTable::Register<UIPopATTGuideState>("UIPopATTGuideState");
    UIPopupTable::Register<UIPopFactoryState>("UIPopFactoryState");
    UIPopupTable::Register<UIPopManagerSelectState>("UIPopManagerSelectState");
    UIPopupTable::Register<UIPopResearchListState>("UIPopResearchListState");
    UIPopupTable::Register<UIPopConfirmResearchState>("UIPopConfirmResearchState");
    UIPopupTable::Register<UIPopResearchAlarmState>("UIPopResearchAlarmState");
    UIPopupTable::Register<UIPopManagerSelectLabState>("UIPopManagerSelectLabState");
    UIPopupTable::Register<UIPopConfirmPlaceManagerLabState>("UIPopConfirmPlaceManagerLabState");
    UIPopupTable::Register<UIPopExperimentLabState>("UIPopExperimentLabState");
    UIPopupTable::Register<UIPopLibraryState>("UIPopLibraryState");
    UIPopupTable::Register<UIPopRewardPageState>("UIPopRewardPageState");
    UIPopupTable::Register<UIPopOpenRewardResultState>("UIPopOpenRewardResultState");
    UIPopupTable::Register<UIPopGachaInfoState>("UIPopGachaInfoState");
    UIPopupTable::Register<UIPopOpenRewardBoxState>("UIPopOpenRewardBoxState");
    UIPopupTable::Register<UIPopStoryState>("UIPopStoryState");
    UIPopupTable::Register<UIPopPurchaseConfirmState>("UIPopPurchaseConfirmState");
    UIPopupTable::Register<UIPopPurchaseDailyManagerState>("UIPopPurchaseDailyManagerState");
    UIPopupTable::Register<UIPopPurchaseGoodsState>("UIPopPurchaseGoodsState");
    UIPopupTable::Register<UIPopQuestInfoState>("UIPopQuestInfoState");
    UIPopupTable::Register<UIPopGoldNutFactoryState>("UIPopGoldNutFactoryState");
    UIPopupTable::Register<UIPopOfflineRewardState>("UIPopOfflineRewardState");
    UIPopupTable::Register<UIPopEventInfoState>("UIPopEventInfoState");
    UIPopupTable::Register<UIPopEventEndState>("UIPopEventEndState");
    UIPopupTable::Register<UIPopEventResultState>("UIPopEventResultState");
    UIPopupTable::Register<UIPopEventRankResultState>("UIPopEventRankResultState");
    UIPopupTable::Register<UIPopGoMainState>("UIPopGoMainState");
    // The end-of-event receive closes the info popup by its state class.
    Logic::EventPass::InfoPopupType() = platform::Type::Of<UIPopEventInfoState>();
    UIPopupTable::Register<UIPopPackageState>("UIPopPackageState");
    UIPopupTable::Register<UIPopLvPassState>("UIPopLvPassState");
    UIPopupTable::Register<UIPopGoldRushResultState>("UIPopGoldRushResultState");
    UIPopupTable::Register<UIPopRushPassState>("UIPopRushPassState");
    UIPopupTable::Register<UIPopPurchaseRushCardState>("UIPopPurchaseRushCardState");
    UIPopupTable::Register<UIPopGoldRushManagerSelectState>("UIPopGoldRushManagerSelectState");
}
