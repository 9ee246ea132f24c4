/*
 * Binds the popup's model to its view and, on entry, hands the model its typed parameter taken
 * from StateParams, after the base entry.
 */
#pragma once

#include "services/UIPopCloudLoadModel.h"
#include "services/UIPopCloudLoadView.h"
#include "ui/UIPopupState.h"

class UIPopCloudLoadState : public UI::UIPopupState<UIPopCloudLoadModel, UIPopCloudLoadView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        Model()->OnEnter<UIPopCloudLoadState>(UIPopCloudLoadParam::FromParams(StateParams));
    }
};
