/*
 * Joins the new-contents popup's model and view; on entry the base runs first, then the model
 * receives the parameter read from the state's own.
 */
#pragma once

#include "ui/UIPopupState.h"
#include "ui/progression/UIPopOpenNewContentsModel.h"
#include "ui/progression/UIPopOpenNewContentsView.h"

class UIPopOpenNewContentsState : public UI::UIPopupState<UIPopOpenNewContentsModel, UIPopOpenNewContentsView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        Model()->OnEnter<UIPopOpenNewContentsState>(UIPopOpenNewContentsParam::FromParams(StateParams));
    }
};
