#pragma once

#include "ui/UIPopupState.h"
#include "ui/factory/UIPopLaboratoryModel.h"
#include "ui/factory/UIPopLaboratoryView.h"

// The laboratories: refreshes its slots when ownership, researches or managers change, and sends the research
// alarms again whenever the time left of a research may have changed.
class UIPopLaboratoryState : public UI::UIPopupState<UIPopLaboratoryModel, UIPopLaboratoryView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        Model()->OnEnter<UIPopLaboratoryState>(UIPopLaboratoryParam::FromParams(StateParams));
    }
    void OnEvent(Tessary::EventMessage* msg) override;
    void OnExit() override {
        if (UIPopLaboratoryView* view = View()) view->OnLeave();
        UIPopupState::OnExit();
    }
};
