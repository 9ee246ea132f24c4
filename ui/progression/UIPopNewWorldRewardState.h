/*
 * Joins the new-world reward popup's model and view; on entry, once the base has run, the model
 * gets the state's parameter, or a newly created one when there is none.
 */
#pragma once

#include "ui/progression/UIPopNewWorldRewardModel.h"
#include "ui/progression/UIPopNewWorldRewardView.h"
#include "ui/UIPopupState.h"

class UIPopNewWorldRewardState : public UI::UIPopupState<UIPopNewWorldRewardModel, UIPopNewWorldRewardView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        UIPopNewWorldRewardParam* param = UIPopNewWorldRewardParam::FromParams(StateParams);
        Model()->OnEnter<UIPopNewWorldRewardState>(param != nullptr ? param : UIPopNewWorldRewardParam::Create());
    }
};
