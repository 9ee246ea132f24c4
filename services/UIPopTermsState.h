#pragma once

#include "Tessary/Popup/UIBasePopupState.h"
#include "services/UIPopTermsModel.h"
#include "services/UIPopTermsParam.h"
#include "services/UIPopTermsView.h"

// Closing the terms records the player's agreement, so the back key does not close them: only the confirm
// button does.
class UIPopTermsState : public Tessary::UI::UIBasePopupState<UIPopTermsModel, UIPopTermsView> {
public:
    void OnEnterModel() override {
        UIBasePopupState::OnEnterModel();
        Model()->OnEnter<UIPopTermsState>(UIPopTermsParam::FromParams(StateParams));
    }
};
