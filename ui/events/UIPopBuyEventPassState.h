/*
 * Ties the popup's model and view together, supplies the parameter on entry and listens for the
 * purchase event.
 */
#pragma once

#include "ui/UIPopupState.h"
#include "ui/events/UIPopBuyEventPassModel.h"
#include "ui/events/UIPopBuyEventPassView.h"

// Redraws when the pass is bought.
class UIPopBuyEventPassState : public UI::UIPopupState<UIPopBuyEventPassModel, UIPopBuyEventPassView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        // Opened without a parameter of this kind, the popup gets one for the Main world.
        UIPopBuyEventPassParam* param = UIPopBuyEventPassParam::FromParams(StateParams);
        if (param == nullptr) param = UIPopBuyEventPassParam::Create(WorldType::Main);
        Model()->OnEnter<UIPopBuyEventPassState>(param);
    }
    void OnEvent(Tessary::EventMessage* msg) override;
};
