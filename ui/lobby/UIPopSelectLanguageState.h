/*
 * Ties the language popup's model and view together, feeds the model on entry and has the rows
 * handed back on exit.
 */
#pragma once

#include "ui/lobby/UIPopSelectLanguageModel.h"
#include "ui/lobby/UIPopSelectLanguageView.h"
#include "ui/UIPopupState.h"

// Switches the game's language when a row asks for another one.
class UIPopSelectLanguageState : public UI::UIPopupState<UIPopSelectLanguageModel, UIPopSelectLanguageView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        Model()->OnEnter<UIPopSelectLanguageState>(UIPopSelectLanguageParam::FromParams(StateParams));
    }
    void OnEvent(Tessary::EventMessage* msg) override;
    void OnExit() override {
        // Must stay ahead of the base exit, after which the view may be gone and its rows with it.
        if (UIPopSelectLanguageView* view = View()) view->ReturnSlots();
        UIPopupState::OnExit();
    }
};
