#pragma once

#include "ui/UIPopupState.h"
#include "ui/progression/UIPopGoldNutFactoryModel.h"
#include "ui/progression/UIPopGoldNutFactoryView.h"

// The gold nut factory: the popup base's events; the view stops its advert timer as it closes.
class UIPopGoldNutFactoryState : public UI::UIPopupState<UIPopGoldNutFactoryModel, UIPopGoldNutFactoryView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        Model()->OnEnter<UIPopGoldNutFactoryState>(UIPopGoldNutFactoryParam::FromParams(StateParams));
    }
};
