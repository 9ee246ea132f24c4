/*
 * Connects the purchase confirmation's model and view as one popup state, and on entry hands the
 * model a parameter, creating one when the state's parameters hold none.
 */
#pragma once

#include "ui/UIPopupState.h"
#include "ui/shop/UIPopPurchaseConfirmModel.h"
#include "ui/shop/UIPopPurchaseConfirmView.h"

class UIPopPurchaseConfirmState : public UI::UIPopupState<UIPopPurchaseConfirmModel, UIPopPurchaseConfirmView> {
public:
    // The caller's parameter, else an empty one.
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        UIPopPurchaseConfirmParam* param = UIPopPurchaseConfirmParam::FromParams(StateParams);
        if (param == nullptr) param = UIPopPurchaseConfirmParam::Create();
        Model()->OnEnter<UIPopPurchaseConfirmState>(param);
    }
};
