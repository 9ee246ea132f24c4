/*
 * Gives the popup its typed parameter, or null when BaseParam is another kind.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/shop/UIPopPurchaseConfirmParam.h"

class UIPopPurchaseConfirmModel : public UI::UIPopupModel {
public:
    UIPopPurchaseConfirmParam* Param() const { return dynamic_cast<UIPopPurchaseConfirmParam*>(BaseParam); }
};
