/*
 * Hands the model the cloud load parameter found in StateParams, once the base state has entered
 * its model.
 */
#pragma once

#include "ui/lobby/UIPopCloudLoadModel.h"
#include "ui/lobby/UIPopCloudLoadView.h"
#include "ui/UIPopupState.h"

class UIPopCloudLoadState : public UI::UIPopupState<UIPopCloudLoadModel, UIPopCloudLoadView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        Model()->OnEnter<UIPopCloudLoadState>(UIPopCloudLoadParam::FromParams(StateParams));
    }
};
