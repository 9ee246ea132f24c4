/*
 * Joins the reward box popup's model and view; on entry, after the base, the model receives the
 * parameter read from the state's own.
 */
#pragma once

#include "ui/UIPopupState.h"
#include "ui/progression/UIPopOpenRewardBoxModel.h"
#include "ui/progression/UIPopOpenRewardBoxView.h"

class UIPopOpenRewardBoxState : public UI::UIPopupState<UIPopOpenRewardBoxModel, UIPopOpenRewardBoxView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        Model()->OnEnter<UIPopOpenRewardBoxState>(UIPopOpenRewardBoxParam::FromParams(StateParams));
    }
};
