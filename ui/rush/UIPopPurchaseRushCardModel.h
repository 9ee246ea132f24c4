/*
 * Gives the purchase popup's parameter, or null if it has another type.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/rush/UIPopPurchaseRushCardParam.h"

class UIPopPurchaseRushCardModel : public UI::UIPopupModel {
public:
    UIPopPurchaseRushCardParam* Param() const { return dynamic_cast<UIPopPurchaseRushCardParam*>(BaseParam); }
};
