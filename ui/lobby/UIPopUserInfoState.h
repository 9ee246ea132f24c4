#pragma once

#include "ui/lobby/UIPopUserInfoModel.h"
#include "ui/lobby/UIPopUserInfoView.h"
#include "ui/UIPopupState.h"

// A bought package can bring a badge, so the profile refreshes on every package purchase.
class UIPopUserInfoState : public UI::UIPopupState<UIPopUserInfoModel, UIPopUserInfoView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        Model()->OnEnter<UIPopUserInfoState>(UIPopUserInfoParam::FromParams(StateParams));
    }
    void OnEvent(Tessary::EventMessage* msg) override;
    void OnExit() override {
        if (UIPopUserInfoView* view = View()) view->ReturnBadges();
        UIPopupState::OnExit();
    }
};
