#pragma once

#include "ui/UIPopupViewT.h"
#include "ui/events/UIPopGoMainModel.h"

// Asks in an event world whether to go back to the main world; it acts at most once per opening.
class UIPopGoMainView : public UI::UIPopupViewT<UIPopGoMainModel> {
public:
    bool isChangeScene = false;

    void OnEnter(UIPopGoMainModel* model) override {
        UIPopupViewT::OnEnter(model);
        isChangeScene = false;
    }
    void OnBtnYes();
};
