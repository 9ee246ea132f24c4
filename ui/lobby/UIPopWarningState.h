/*
 * Starts the warning popup: the base's entry runs first, then the model is entered with the
 * warning parameter taken from the state's params.
 */
#pragma once

#include "ui/lobby/UIPopWarningModel.h"
#include "ui/lobby/UIPopWarningView.h"
#include "ui/UIPopupState.h"

class UIPopWarningState : public UI::UIPopupState<UIPopWarningModel, UIPopWarningView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        Model()->OnEnter<UIPopWarningState>(UIPopWarningParam::FromParams(StateParams));
    }
};
