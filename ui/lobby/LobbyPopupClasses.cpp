/*
 * Fills UIPopupTable with the lobby's popup states, pairing each class with its own name as a
 * string key. A new popup needs both its header included here and a line in Register.
 */
#include "ui/lobby/LobbyPopupClasses.h"

#include "ui/lobby/UIPopADDroneState.h"
#include "ui/lobby/UIPopATTGuide.h"
#include "ui/lobby/UIPopCloudLoadState.h"
#include "ui/lobby/UIPopEnterCouponState.h"
#include "ui/lobby/UIPopLvPassState.h"
#include "ui/lobby/UIPopMiniGamePlayState.h"
#include "ui/lobby/UIPopMiniGameResultState.h"
#include "ui/lobby/UIPopMiniGameStarterState.h"
#include "ui/lobby/UIPopPackageState.h"
#include "ui/lobby/UIPopPurchaseGoodsState.h"
#include "ui/lobby/UIPopReviewState.h"
#include "ui/lobby/UIPopSelectLanguageState.h"
#include "ui/lobby/UIPopSettingState.h"
#include "ui/lobby/UIPopUserInfoState.h"
#include "ui/lobby/UIPopWarningState.h"
#include "ui/lobby/UIPopupTable.h"

// Has to run before any of these popups is looked up in the table by its key. The keys are plain
// strings that the compiler does not compare with the class names, so renaming a class leaves its
// key as it was, and a mistyped key still builds.
void LobbyPopupClasses::Register() {
    UIPopupTable::Register<UIPopCloudLoadState>("UIPopCloudLoadState");
    UIPopupTable::Register<UIPopEnterCouponState>("UIPopEnterCouponState");
    UIPopupTable::Register<UIPopReviewState>("UIPopReviewState");
    UIPopupTable::Register<UIPopSelectLanguageState>("UIPopSelectLanguageState");
    UIPopupTable::Register<UIPopSettingState>("UIPopSettingState");
    UIPopupTable::Register<UIPopUserInfoState>("UIPopUserInfoState");
    UIPopupTable::Register<UIPopWarningState>("UIPopWarningState");
    UIPopupTable::Register<UIPopMiniGameStarterState>("UIPopMiniGameStarterState");
    UIPopupTable::Register<UIPopMiniGamePlayState>("UIPopMiniGamePlayState");
    UIPopupTable::Register<UIPopMiniGameResultState>("UIPopMiniGameResultState");
    UIPopupTable::Register<UIPopADDroneState>("UIPopADDroneState");
    // The one state here whose header, UIPopATTGuide.h, does not carry the class's full name.
    UIPopupTable::Register<UIPopATTGuideState>("UIPopATTGuideState");
    UIPopupTable::Register<UIPopPurchaseGoodsState>("UIPopPurchaseGoodsState");
    UIPopupTable::Register<UIPopPackageState>("UIPopPackageState");
    UIPopupTable::Register<UIPopLvPassState>("UIPopLvPassState");
}
