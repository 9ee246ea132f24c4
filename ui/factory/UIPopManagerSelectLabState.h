#pragma once

#include <string>

#include "ui/UIPopupState.h"
#include "ui/factory/UIPopManagerSelectLabModel.h"
#include "ui/factory/UIPopManagerSelectLabView.h"

// The laboratory manager choice: refreshed on "OnRefreshManagerSelectLab" and after a level-up, and places the
// manager of "OnSelectManagerLab" (a list cell, or the move question's yes).
class UIPopManagerSelectLabState : public UI::UIPopupState<UIPopManagerSelectLabModel, UIPopManagerSelectLabView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        UIPopManagerSelectLabParam* param = UIPopManagerSelectLabParam::FromParams(StateParams);
        if (param == nullptr) param = UIPopManagerSelectLabParam::Create(std::string());
        Model()->OnEnter<UIPopManagerSelectLabState>(param);
    }
    void OnEvent(Tessary::EventMessage* msg) override;
    // The list's cells go back to their pool before the view's object goes, so they survive it.
    void OnExit() override {
        if (UIPopManagerSelectLabView* view = View()) view->Leave();
        UIPopupState::OnExit();
    }
};
