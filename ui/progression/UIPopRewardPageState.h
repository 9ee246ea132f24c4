/*
 * Joins the reward page's model and view into one popup state; on entry the base goes first, then
 * the model receives the parameter taken from StateParams.
 */
#pragma once

#include "ui/UIPopupState.h"
#include "ui/progression/UIPopRewardPageModel.h"
#include "ui/progression/UIPopRewardPageView.h"

class UIPopRewardPageState : public UI::UIPopupState<UIPopRewardPageModel, UIPopRewardPageView> {
public:
    // The caller's parameter, else an empty page.
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        UIPopRewardPageParam* param = UIPopRewardPageParam::FromParams(StateParams);
        Model()->OnEnter<UIPopRewardPageState>(param);
    }
};
