/*
 * Enters the alarm popup's model with the parameter found in StateParams. Without one it builds a
 * parameter from two empty strings, so the view must cope with empty values.
 */
#pragma once

#include <string>

#include "ui/UIPopupState.h"
#include "ui/factory/UIPopResearchAlarmModel.h"
#include "ui/factory/UIPopResearchAlarmView.h"

class UIPopResearchAlarmState : public UI::UIPopupState<UIPopResearchAlarmModel, UIPopResearchAlarmView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        UIPopResearchCompleteParam* param = UIPopResearchCompleteParam::FromParams(StateParams);
        if (param == nullptr) param = UIPopResearchCompleteParam::Create(std::string(), std::string());
        Model()->OnEnter<UIPopResearchAlarmState>(param);
    }
};
