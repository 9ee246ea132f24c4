/*
 * Hands the guide popup's model a parameter on entry: the one it was opened with, or else a new
 * one with no text.
 */
#pragma once

#include "ui/UIPopupState.h"
#include "ui/events/UIPopEventGuideModel.h"
#include "ui/events/UIPopEventGuideView.h"

class UIPopEventGuideState : public UI::UIPopupState<UIPopEventGuideModel, UIPopEventGuideView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        UIPopEventGuideParam* param = UIPopEventGuideParam::FromParams(StateParams);
        if (param == nullptr) param = UIPopEventGuideParam::Create(std::string());
        Model()->OnEnter<UIPopEventGuideState>(param);
    }
};
