/*
 * Fills UIPopupTable with the rush states, each under a string key equal to its type name.
 * UIGoldRushView::OnBtnExit looks the screen state up as "UIGoldRushState", so changing that key
 * here alone breaks the lookup.
 */
#include "ui/rush/RushPopupClasses.h"

#include "ui/rush/UIGoldRushState.h"
#include "ui/rush/UIPopGoldRushManagerSelectState.h"
#include "ui/rush/UIPopGoldRushResultState.h"
#include "ui/rush/UIPopPurchaseRushCardState.h"
#include "ui/rush/UIPopRushPassState.h"
#include "ui/lobby/UIPopupTable.h"

void RushPopupClasses::Register() {
    UIPopupTable::Register<UIPopGoldRushResultState>("UIPopGoldRushResultState");
    UIPopupTable::Register<UIPopRushPassState>("UIPopRushPassState");
    UIPopupTable::Register<UIPopPurchaseRushCardState>("UIPopPurchaseRushCardState");
    UIPopupTable::Register<UIPopGoldRushManagerSelectState>("UIPopGoldRushManagerSelectState");
    // The gold rush's screen state, which "OnMoveRush" and "OnExitRush" name.
    UIPopupTable::Register<UI::UIGoldRushState>("UIGoldRushState");
}
