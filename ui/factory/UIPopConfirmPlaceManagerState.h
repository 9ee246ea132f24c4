/*
 * Connects the popup's parameter to its model; when opened without one of the right type, it makes
 * a parameter with no manager key, for which the view sends nothing.
 */
#pragma once

#include "ui/UIPopupState.h"
#include "ui/factory/UIPopConfirmPlaceManagerModel.h"
#include "ui/factory/UIPopConfirmPlaceManagerView.h"

class UIPopConfirmPlaceManagerState
    : public UI::UIPopupState<UIPopConfirmPlaceManagerModel, UIPopConfirmPlaceManagerView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        UIPopConfirmPlaceManagerParam* param = UIPopConfirmPlaceManagerParam::FromParams(StateParams);
        if (param == nullptr) param = UIPopConfirmPlaceManagerParam::Create();
        Model()->OnEnter<UIPopConfirmPlaceManagerState>(param);
    }
};
