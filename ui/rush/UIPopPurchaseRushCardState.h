/*
 * Opens the card purchase with the parameter it was sent, or with a newly created one when there
 * is none, so the model is entered the same way.
 */
#pragma once

#include "ui/UIPopupState.h"
#include "ui/rush/UIPopPurchaseRushCardModel.h"
#include "ui/rush/UIPopPurchaseRushCardView.h"

class UIPopPurchaseRushCardState : public UI::UIPopupState<UIPopPurchaseRushCardModel, UIPopPurchaseRushCardView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        UIPopPurchaseRushCardParam* param = UIPopPurchaseRushCardParam::FromParams(StateParams);
        if (param == nullptr) param = UIPopPurchaseRushCardParam::Create();
        Model()->OnEnter<UIPopPurchaseRushCardState>(param);
    }
};
