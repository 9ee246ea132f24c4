/*
 * Opens the ending-reward popup by handing the param found in StateParams to the model.
 */
#pragma once

#include "ui/progression/UIPopEndingRewardModel.h"
#include "ui/progression/UIPopEndingRewardView.h"
#include "ui/UIPopupState.h"

class UIPopEndingRewardState : public UI::UIPopupState<UIPopEndingRewardModel, UIPopEndingRewardView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        UIPopEndingRewardParam* param = UIPopEndingRewardParam::FromParams(StateParams);
        /* When the state was sent without a param, a fresh one that names no world stands in, so
           the model is not entered with null. */
        Model()->OnEnter<UIPopEndingRewardState>(param != nullptr ? param : UIPopEndingRewardParam::Create());
    }
};
