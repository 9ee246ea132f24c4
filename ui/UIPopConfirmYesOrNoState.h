/*
 * Connects the yes/no popup's model and view and makes sure the model is entered with a parameter.
 */
#pragma once

#include "ui/UIPopConfirmYesOrNoModel.h"
#include "ui/UIPopConfirmYesOrNoView.h"
#include "ui/UIPopupState.h"

namespace UI {

class UIPopConfirmYesOrNoState : public UIPopupState<UIPopConfirmYesOrNoModel, UIPopConfirmYesOrNoView> {
public:
    // The caller's parameter, else an empty one.
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        // Null here means the open message brought no parameter of this type; the fallback from
        // Create() then shows an empty question.
        UIPopConfirmYesOrNoParam* param = UIPopConfirmYesOrNoParam::FromParams(StateParams);
        if (param == nullptr) param = UIPopConfirmYesOrNoParam::Create();
        Model()->OnEnter<UIPopConfirmYesOrNoState>(param);
    }
};

}  // namespace UI
