/*
 * Opens the next-world popup by handing the param found in StateParams to the model.
 */
#pragma once

#include "ui/progression/UIPopAskNextWorldModel.h"
#include "ui/progression/UIPopAskNextWorldView.h"
#include "ui/UIPopupState.h"

class UIPopAskNextWorldState : public UI::UIPopupState<UIPopAskNextWorldModel, UIPopAskNextWorldView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        UIPopAskNextWorldParam* param = UIPopAskNextWorldParam::FromParams(StateParams);
        /* When the state was sent without a param, a fresh one stands in; it names no world, and
           the view copes with that. */
        Model()->OnEnter<UIPopAskNextWorldState>(param != nullptr ? param : UIPopAskNextWorldParam::Create());
    }
};
