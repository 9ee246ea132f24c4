/*
 * Opens the result popup by turning StateParams into a param and entering the model with it.
 */
#pragma once

#include "ui/UIPopupState.h"
#include "ui/lobby/UIPopMiniGameResultModel.h"
#include "ui/lobby/UIPopMiniGameResultView.h"

class UIPopMiniGameResultState : public UI::UIPopupState<UIPopMiniGameResultModel, UIPopMiniGameResultView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        UIPopMiniGameResultParam* param = UIPopMiniGameResultParam::FromParams(StateParams);
        /* With no param given, the base's argument-less Create makes one, so the model is entered
           with an empty result instead of null. */
        Model()->OnEnter<UIPopMiniGameResultState>(param != nullptr ? param : UIPopMiniGameResultParam::Create());
    }
};
