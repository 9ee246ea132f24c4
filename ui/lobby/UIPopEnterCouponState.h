/*
 * Enters the coupon popup's model with the parameter from StateParams, after the base state has
 * done its own part.
 */
#pragma once

#include "ui/lobby/UIPopEnterCouponModel.h"
#include "ui/lobby/UIPopEnterCouponView.h"
#include "ui/UIPopupState.h"

class UIPopEnterCouponState : public UI::UIPopupState<UIPopEnterCouponModel, UIPopEnterCouponView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        Model()->OnEnter<UIPopEnterCouponState>(UIPopEnterCouponParam::FromParams(StateParams));
    }
};
