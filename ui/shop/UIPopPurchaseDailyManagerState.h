/*
 * Connects the daily manager popup's model and view, and on entry passes the model the opener's
 * parameter or, failing that, a newly created one, so the model is not entered with null.
 */
#pragma once

#include "ui/UIPopupState.h"
#include "ui/shop/UIPopPurchaseDailyManagerModel.h"
#include "ui/shop/UIPopPurchaseDailyManagerView.h"

class UIPopPurchaseDailyManagerState : public UI::UIPopupState<UIPopPurchaseDailyManagerModel, UIPopPurchaseDailyManagerView> {
public:
    // The caller's parameter, else an empty one.
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        UIPopPurchaseDailyManagerParam* param = UIPopPurchaseDailyManagerParam::FromParams(StateParams);
        if (param == nullptr) param = UIPopPurchaseDailyManagerParam::Create();
        Model()->OnEnter<UIPopPurchaseDailyManagerState>(param);
    }
};
