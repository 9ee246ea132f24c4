/*
 * Passes the popup's parameter to its model; if none of the right type came along, it makes one
 * with two empty keys so that the model still has a parameter to enter with.
 */
#pragma once

#include <string>

#include "ui/UIPopupState.h"
#include "ui/factory/UIPopConfirmResearchModel.h"
#include "ui/factory/UIPopConfirmResearchView.h"

class UIPopConfirmResearchState : public UI::UIPopupState<UIPopConfirmResearchModel, UIPopConfirmResearchView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        UIPopConfirmResearchParam* param = UIPopConfirmResearchParam::FromParams(StateParams);
        if (param == nullptr) param = UIPopConfirmResearchParam::Create(std::string(), std::string());
        Model()->OnEnter<UIPopConfirmResearchState>(param);
    }
};
