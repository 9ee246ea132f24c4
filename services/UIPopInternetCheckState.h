/*
 * Joins the notice's model and view, passes the model its parameter on entry and turns a back-key
 * message into a press of the close button. Both ways of closing thus run through the view's
 * OnBtnClose.
 */
#pragma once

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/Popup/UIBasePopupState.h"
#include "services/UIPopInternetCheckModel.h"
#include "services/UIPopInternetCheckParam.h"
#include "services/UIPopInternetCheckView.h"

// The no-connection notice; the back key closes it as its button does.
class UIPopInternetCheckState : public Tessary::UI::UIBasePopupState<UIPopInternetCheckModel, UIPopInternetCheckView> {
public:
    void OnEnterModel() override {
        UIBasePopupState::OnEnterModel();
        Model()->OnEnter<UIPopInternetCheckState>(UIPopInternetCheckParam::FromParams(StateParams));
    }
    void OnEvent(Tessary::EventMessage* msg) override {
        UIBasePopupState::OnEvent(msg);
        Tessary::BaseUISubState* named = nullptr;
        // The message must carry this very state: a back key meant for another state is ignored,
        // and so is one that arrives while there is no view.
        if (msg->Msg == EventName::OnCloseBackKey && Tessary::TryCast(msg->InParams, named) && named == this &&
            View() != nullptr)
            View()->OnBtnClose();
    }
};
