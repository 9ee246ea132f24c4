/*
 * Enters the purchase popup's model with the parameter found in the state's parameters, or with a
 * blank one.
 */
#pragma once

#include "ui/UIPopupState.h"
#include "ui/factory/UIPopConfirmBuyModel.h"
#include "ui/factory/UIPopConfirmBuyView.h"

class UIPopConfirmBuyState : public UI::UIPopupState<UIPopConfirmBuyModel, UIPopConfirmBuyView> {
public:
    // The caller's parameter, else an empty one (which buys nothing).
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        UIPopConfirmBuyParam* param = UIPopConfirmBuyParam::FromParams(StateParams);
        // With no answers set, both buttons of the view just close the popup.
        if (param == nullptr) param = UIPopConfirmBuyParam::Create();
        Model()->OnEnter<UIPopConfirmBuyState>(param);
    }
};
