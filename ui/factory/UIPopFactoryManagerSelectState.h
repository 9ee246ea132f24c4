/*
 * Joins the placement popup's model and view into one state and makes sure the model is entered
 * with a parameter.
 */
#pragma once

#include "ui/UIPopupState.h"
#include "ui/factory/UIPopFactoryManagerSelectModel.h"
#include "ui/factory/UIPopFactoryManagerSelectView.h"

class UIPopFactoryManagerSelectState
    : public UI::UIPopupState<UIPopFactoryManagerSelectModel, UIPopFactoryManagerSelectView> {
public:
    // The caller's parameter, else an empty one.
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        UIPopFactoryManagerSelectParam* param = UIPopFactoryManagerSelectParam::FromParams(StateParams);
        // This overload takes no factory key and so no snapshot; stats and managers stay as
        // initialised.
        if (param == nullptr) param = UIPopFactoryManagerSelectParam::Create();
        Model()->OnEnter<UIPopFactoryManagerSelectState>(param);
    }
    void OnEvent(Tessary::EventMessage* msg) override;
};
