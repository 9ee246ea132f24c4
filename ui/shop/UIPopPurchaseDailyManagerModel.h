/*
 * Keeps the chosen card amount beside the typed parameter, resetting it before the base entry.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/shop/UIPopPurchaseDailyManagerParam.h"

class UIPopPurchaseDailyManagerModel : public UI::UIPopupModel {
public:
    // Gives null when there is no parameter or it has another type; callers must check.
    UIPopPurchaseDailyManagerParam* Param() const { return dynamic_cast<UIPopPurchaseDailyManagerParam*>(BaseParam); }

    // The number of cards to buy; 1 on every opening.
    int amount = 1;

    using UIPopupModel::OnEnter;
    void OnEnter(platform::Type popupStateType, Tessary::UI::UIBasePopupParam* param) override {
        amount = 1;
        UIPopupModel::OnEnter(popupStateType, param);
    }
};
