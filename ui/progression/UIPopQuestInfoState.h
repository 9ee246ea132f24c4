#pragma once

#include "ui/UIPopupState.h"
#include "ui/progression/UIPopQuestInfoModel.h"
#include "ui/progression/UIPopQuestInfoView.h"

// The quest info popup: the popup base's events only.
class UIPopQuestInfoState : public UI::UIPopupState<UIPopQuestInfoModel, UIPopQuestInfoView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        Model()->OnEnter<UIPopQuestInfoState>(UIPopQuestInfoParam::FromParams(StateParams));
    }
};
