#pragma once

#include "ui/UIPopupState.h"
#include "ui/factory/UIPopPetInfoModel.h"
#include "ui/factory/UIPopPetInfoView.h"

// The pet info popup: the caller's parameter, else an empty one; no message of its own.
class UIPopPetInfoState : public UI::UIPopupState<UIPopPetInfoModel, UIPopPetInfoView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        Model()->OnEnter<UIPopPetInfoState>(UIPopPetInfoParam::FromParams(StateParams));
    }
};
