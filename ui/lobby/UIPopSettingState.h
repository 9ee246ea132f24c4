#pragma once

#include "ui/lobby/UIPopSettingModel.h"
#include "ui/lobby/UIPopSettingView.h"
#include "ui/UIPopupState.h"

// The settings redraw after a language change and when the notification permission came back.
class UIPopSettingState : public UI::UIPopupState<UIPopSettingModel, UIPopSettingView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        Model()->OnEnter<UIPopSettingState>(UIPopSettingParam::FromParams(StateParams));
    }
    void OnEvent(Tessary::EventMessage* msg) override;
};
