#pragma once

#include "ui/UIPopupState.h"
#include "ui/progression/UIPopOfflineRewardModel.h"
#include "ui/progression/UIPopOfflineRewardView.h"

// The offline reward: a bought package or pass redraws it (either may raise the cap), a return to the app moves
// the measured moment to now. Leaving pays what the view has not paid yet.
class UIPopOfflineRewardState : public UI::UIPopupState<UIPopOfflineRewardModel, UIPopOfflineRewardView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        Model()->OnEnter<UIPopOfflineRewardState>(UIPopOfflineRewardParam::FromParams(StateParams));
    }
    void OnEvent(Tessary::EventMessage* msg) override;
    void OnExit() override {
        if (UIPopOfflineRewardView* view = View()) view->OnLeave();
        UIPopupState::OnExit();
    }
};
