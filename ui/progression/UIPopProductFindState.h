#pragma once

#include "ui/UIPopupState.h"
#include "ui/progression/UIPopProductFindModel.h"
#include "ui/progression/UIPopProductFindView.h"

class UIPopProductFindState : public UI::UIPopupState<UIPopProductFindModel, UIPopProductFindView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        Model()->OnEnter<UIPopProductFindState>(UIPopProductFindParam::FromParams(StateParams));
    }
};
