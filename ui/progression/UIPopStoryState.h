/*
 * Pairs the story model with its view and, after the base's entry, gives the model its parameter
 * from StateParams.
 */
#pragma once

#include "ui/UIPopupState.h"
#include "ui/progression/UIPopStoryModel.h"
#include "ui/progression/UIPopStoryView.h"

class UIPopStoryState : public UI::UIPopupState<UIPopStoryModel, UIPopStoryView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        Model()->OnEnter<UIPopStoryState>(UIPopStoryParam::FromParams(StateParams));
    }
};
