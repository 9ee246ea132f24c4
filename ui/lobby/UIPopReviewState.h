/*
 * Passes the caller's review parameter to the model on entry; when there is none, no substitute is
 * made here.
 */
#pragma once

#include "ui/lobby/UIPopReviewModel.h"
#include "ui/lobby/UIPopReviewView.h"
#include "ui/UIPopupState.h"

class UIPopReviewState : public UI::UIPopupState<UIPopReviewModel, UIPopReviewView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        Model()->OnEnter<UIPopReviewState>(UIPopReviewParam::FromParams(StateParams));
    }
};
