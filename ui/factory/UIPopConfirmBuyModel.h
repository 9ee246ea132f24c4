/*
 * Gives the purchase confirmation its typed parameter, null for another type.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/factory/UIPopConfirmBuyParam.h"

class UIPopConfirmBuyModel : public UI::UIPopupModel {
public:
    UIPopConfirmBuyParam* Param() const { return dynamic_cast<UIPopConfirmBuyParam*>(BaseParam); }
};
