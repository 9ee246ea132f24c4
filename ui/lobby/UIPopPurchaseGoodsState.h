/*
 * Hands the quick-buy popup its parameter on entry; the base state's entry runs first, and only
 * then is the parameter looked up and passed to the model.
 */
#pragma once

#include "ui/UIPopupState.h"
#include "ui/lobby/UIPopPurchaseGoodsModel.h"
#include "ui/lobby/UIPopPurchaseGoodsView.h"

class UIPopPurchaseGoodsState : public UI::UIPopupState<UIPopPurchaseGoodsModel, UIPopPurchaseGoodsView> {
public:
    // The caller's parameter, else an empty one.
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        UIPopPurchaseGoodsParam* param = UIPopPurchaseGoodsParam::FromParams(StateParams);
        if (param == nullptr) param = UIPopPurchaseGoodsParam::Create();
        Model()->OnEnter<UIPopPurchaseGoodsState>(param);
    }
};
