#pragma once

#include "ui/UIPopupState.h"
#include "ui/lobby/UIPopADDroneModel.h"
#include "ui/lobby/UIPopADDroneView.h"

// The advert drone's offer: the caller's parameter, else an empty one; no message of its own.
class UIPopADDroneState : public UI::UIPopupState<UIPopADDroneModel, UIPopADDroneView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        Model()->OnEnter<UIPopADDroneState>(UIPopADDroneParam::FromParams(StateParams));
    }
};
