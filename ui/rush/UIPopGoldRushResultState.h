#pragma once

#include "ui/UIPopupState.h"
#include "ui/rush/UIPopGoldRushResultModel.h"
#include "ui/rush/UIPopGoldRushResultView.h"

// The battle's result: its button is the only way out, so the back key does not close it.
class UIPopGoldRushResultState : public UI::UIPopupState<UIPopGoldRushResultModel, UIPopGoldRushResultView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        UIPopGoldRushResultParam* param = UIPopGoldRushResultParam::FromParams(StateParams);
        if (param == nullptr) param = UIPopGoldRushResultParam::Create();
        Model()->OnEnter<UIPopGoldRushResultState>(param);
    }
    void OnEvent(Tessary::EventMessage* msg) override {
        Tessary::UI::UIBasePopupState<UIPopGoldRushResultModel, UIPopGoldRushResultView>::OnEvent(msg);
    }
};
