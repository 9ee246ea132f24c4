#pragma once

#include "ui/UIPopupState.h"
#include "ui/lobby/UIPopLvPassModel.h"
#include "ui/lobby/UIPopLvPassView.h"

// The level pass: its rows are drawn again, in their new order, whenever one of them is received.
class UIPopLvPassState : public UI::UIPopupState<UIPopLvPassModel, UIPopLvPassView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        Model()->OnEnter<UIPopLvPassState>(UIPopLvPassParam::FromParams(StateParams));
    }
    void OnEvent(Tessary::EventMessage* msg) override;
    void OnExit() override {
        if (UIPopLvPassView* view = View()) view->OnLeave();
        UIPopupState::OnExit();
    }
};
