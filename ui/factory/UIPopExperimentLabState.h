/*
 * Opens the experiment popup with its parameter, or a fresh one if none came, and keeps it current
 * by refreshing the view when a matching message arrives.
 */
#pragma once

#include "ui/UIPopupState.h"
#include "ui/factory/UIPopExperimentLabModel.h"
#include "ui/factory/UIPopExperimentLabView.h"

// The experiment: read again every second ("OnRefreshExperimentPoint") and after a package purchase.
class UIPopExperimentLabState : public UI::UIPopupState<UIPopExperimentLabModel, UIPopExperimentLabView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        UIPopExperimentLabParam* param = UIPopExperimentLabParam::FromParams(StateParams);
        if (param == nullptr) param = UIPopExperimentLabParam::Create();
        Model()->OnEnter<UIPopExperimentLabState>(param);
    }
    void OnEvent(Tessary::EventMessage* msg) override {
        UIPopupState::OnEvent(msg);
        UIPopExperimentLabView* view = View();
        // Messages can come while there is no view to refresh.
        if (msg == nullptr || view == nullptr) return;
        // Both messages lead to a full refresh, which also updates the package button after a
        // purchase.
        if (msg->Msg == "OnRefreshExperimentPoint" || msg->Msg == "OnPurchasePackage") view->OnRefresh();
    }
};
