/*
 * Enters the laboratory question's model with the given parameter, or with one whose keys are
 * empty.
 */
#pragma once

#include <string>

#include "ui/UIPopupState.h"
#include "ui/factory/UIPopConfirmPlaceManagerLabModel.h"
#include "ui/factory/UIPopConfirmPlaceManagerLabView.h"

class UIPopConfirmPlaceManagerLabState
    : public UI::UIPopupState<UIPopConfirmPlaceManagerLabModel, UIPopConfirmPlaceManagerLabView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        UIPopConfirmPlaceManagerLabParam* param = UIPopConfirmPlaceManagerLabParam::FromParams(StateParams);
        /* An empty manager key makes Yes close the popup without moving a manager, and a click on
           the card do nothing. */
        if (param == nullptr) param = UIPopConfirmPlaceManagerLabParam::Create(std::string(), std::string());
        Model()->OnEnter<UIPopConfirmPlaceManagerLabState>(param);
    }
};
