#pragma once

#include "ui/UIPopupState.h"
#include "ui/rush/UIPopGoldRushManagerSelectModel.h"
#include "ui/rush/UIPopGoldRushManagerSelectView.h"

// The gold rush's manager seats: redrawn after a level-up and whenever a seat is bought or emptied, and places
// the manager of "PlacementRushManager" (a list cell, or the automatic filling).
class UIPopGoldRushManagerSelectState
    : public UI::UIPopupState<UIPopGoldRushManagerSelectModel, UIPopGoldRushManagerSelectView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        UIPopGoldRushManagerSelectParam* param = UIPopGoldRushManagerSelectParam::FromParams(StateParams);
        if (param == nullptr) param = UIPopGoldRushManagerSelectParam::Create();
        Model()->OnEnter<UIPopGoldRushManagerSelectState>(param);
    }
    void OnEvent(Tessary::EventMessage* msg) override;
    // The list's cells and the seats go back to their pool before the view's object goes, so they survive it.
    void OnExit() override {
        if (UIPopGoldRushManagerSelectView* view = View()) view->Leave();
        UIPopupState::OnExit();
    }
};
