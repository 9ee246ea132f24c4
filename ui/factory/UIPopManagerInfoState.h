#pragma once

#include "ui/UIPopupState.h"
#include "ui/factory/UIPopManagerInfoModel.h"
#include "ui/factory/UIPopManagerInfoView.h"

// The manager info popup: the caller's parameter, else an empty one; no message of its own.
class UIPopManagerInfoState : public UI::UIPopupState<UIPopManagerInfoModel, UIPopManagerInfoView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        Model()->OnEnter<UIPopManagerInfoState>(UIPopManagerInfoParam::FromParams(StateParams));
    }
};
