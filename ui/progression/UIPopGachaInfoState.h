/*
 * Opens the gacha odds popup with the param found in StateParams.
 */
#pragma once

#include "ui/UIPopupState.h"
#include "ui/progression/UIPopGachaInfoModel.h"
#include "ui/progression/UIPopGachaInfoView.h"

class UIPopGachaInfoState : public UI::UIPopupState<UIPopGachaInfoModel, UIPopGachaInfoView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        /* No param is made up here; the view checks for a null one when it refreshes. */
        Model()->OnEnter<UIPopGachaInfoState>(UIPopGachaInfoParam::FromParams(StateParams));
    }
};
