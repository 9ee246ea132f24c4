/*
 * Binds the coupon popup's model to its view; on entry the base runs first, then the model
 * receives the parameter unpacked from StateParams.
 */
#pragma once

#include "services/UIPopEnterCouponModel.h"
#include "services/UIPopEnterCouponView.h"
#include "ui/UIPopupState.h"

class UIPopEnterCouponState : public UI::UIPopupState<UIPopEnterCouponModel, UIPopEnterCouponView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        Model()->OnEnter<UIPopEnterCouponState>(UIPopEnterCouponParam::FromParams(StateParams));
    }
};
