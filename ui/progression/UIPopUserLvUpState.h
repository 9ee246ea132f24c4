/*
 * Enters the level-up popup's model with the parameter found in the state parameters, or with a
 * newly created one when there is none.
 */
#pragma once

#include "ui/progression/UIPopUserLvUpModel.h"
#include "ui/progression/UIPopUserLvUpView.h"
#include "ui/UIPopupState.h"

class UIPopUserLvUpState : public UI::UIPopupState<UIPopUserLvUpModel, UIPopUserLvUpView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        UIPopUserLvUpParam* param = UIPopUserLvUpParam::FromParams(StateParams);
        Model()->OnEnter<UIPopUserLvUpState>(param != nullptr ? param : UIPopUserLvUpParam::Create());
    }
};
