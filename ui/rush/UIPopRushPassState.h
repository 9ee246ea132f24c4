#pragma once

#include "ui/UIPopupState.h"
#include "ui/rush/UIPopRushPassModel.h"
#include "ui/rush/UIPopRushPassView.h"

// The rush pass: its rows are drawn again whenever one of them is received.
class UIPopRushPassState : public UI::UIPopupState<UIPopRushPassModel, UIPopRushPassView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        UIPopRushPassParam* param = UIPopRushPassParam::FromParams(StateParams);
        if (param == nullptr) param = UIPopRushPassParam::Create();
        Model()->OnEnter<UIPopRushPassState>(param);
    }
    void OnEvent(Tessary::EventMessage* msg) override;
    void OnExit() override {
        if (UIPopRushPassView* view = View()) view->OnLeave();
        UIPopupState::OnExit();
    }
};
