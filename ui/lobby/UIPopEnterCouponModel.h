/*
 * Casts BaseParam to the coupon popup's parameter; the result is null for another type.
 */
#pragma once

#include "ui/lobby/UIPopEnterCouponParam.h"
#include "ui/UIPopupModel.h"

class UIPopEnterCouponModel : public UI::UIPopupModel {
public:
    UIPopEnterCouponParam* Param() const { return dynamic_cast<UIPopEnterCouponParam*>(BaseParam); }
};
