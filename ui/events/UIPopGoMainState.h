/*
 * Hands the model the parameter that came with the state, or creates a fresh one, so the model
 * does not enter without one.
 */
#pragma once

#include "ui/UIPopupState.h"
#include "ui/events/UIPopGoMainModel.h"
#include "ui/events/UIPopGoMainView.h"

class UIPopGoMainState : public UI::UIPopupState<UIPopGoMainModel, UIPopGoMainView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        UIPopGoMainParam* param = UIPopGoMainParam::FromParams(StateParams);
        if (param == nullptr) param = UIPopGoMainParam::Create();
        Model()->OnEnter<UIPopGoMainState>(param);
    }
};
