#pragma once

#include "ui/UIPopupState.h"
#include "ui/factory/UIPopBoosterModel.h"
#include "ui/factory/UIPopBoosterView.h"

// The booster popup: redrawn when a package is bought (the no-ads perk may have come with it).
class UIPopBoosterState : public UI::UIPopupState<UIPopBoosterModel, UIPopBoosterView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        Model()->OnEnter<UIPopBoosterState>(UIPopBoosterParam::FromParams(StateParams));
    }
    void OnEvent(Tessary::EventMessage* msg) override {
        UIPopupState::OnEvent(msg);
        UIPopBoosterView* view = View();
        if (msg != nullptr && view != nullptr && msg->Msg == "OnPurchasePackage") view->OnRefresh();
    }
};
