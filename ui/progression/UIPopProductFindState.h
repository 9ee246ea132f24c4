#pragma once

#include "ui/UIPopupState.h"
#include "ui/progression/UIPopProductFindModel.h"
#include "ui/progression/UIPopProductFindView.h"

class UIPopProductFindState : public UI::UIPopupState<UIPopProductFindModel, UIPopProductFindView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        Model()->OnEnter<UIPopProductFindState>(UIPopProductFindParam::FromParams(StateParams));
    }
    // The rows go back to their pool before the popup's objects are destroyed with it, which would take them along.
    void OnExit() override {
        if (UIPopProductFindView* view = View()) view->RecycleSlots();
        UIPopupState::OnExit();
    }
};
