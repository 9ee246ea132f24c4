/*
 * Joins the reward result popup's model and view, and on entry lets the base run before it gives
 * the model its parameter.
 */
#pragma once

#include "ui/UIPopupState.h"
#include "ui/progression/UIPopOpenRewardResultModel.h"
#include "ui/progression/UIPopOpenRewardResultView.h"

class UIPopOpenRewardResultState
    : public UI::UIPopupState<UIPopOpenRewardResultModel, UIPopOpenRewardResultView> {
public:
    // The caller's parameter, else an empty result.
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        Model()->OnEnter<UIPopOpenRewardResultState>(UIPopOpenRewardResultParam::FromParams(StateParams));
    }
};
