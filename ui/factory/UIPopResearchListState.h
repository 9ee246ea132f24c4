#pragma once

#include "ui/UIPopupState.h"
#include "ui/factory/UIPopResearchListModel.h"
#include "ui/factory/UIPopResearchListView.h"

// The research list of a laboratory: rebuilt on "OnRefreshResearchList" (after a discovery).
class UIPopResearchListState : public UI::UIPopupState<UIPopResearchListModel, UIPopResearchListView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        UIPopResearchListParam* param = UIPopResearchListParam::FromParams(StateParams);
        if (param == nullptr) param = UIPopResearchListParam::Create(std::string());
        Model()->OnEnter<UIPopResearchListState>(param);
    }
    // The rows go back to their pool before the view's object goes, so they survive it.
    void OnExit() override {
        if (UIPopResearchListView* view = View()) view->RemoveSlots();
        UIPopupState::OnExit();
    }
    void OnEvent(Tessary::EventMessage* msg) override {
        UIPopupState::OnEvent(msg);
        UIPopResearchListView* view = View();
        if (msg != nullptr && view != nullptr && msg->Msg == "OnRefreshResearchList") view->OnRefresh();
    }
};
