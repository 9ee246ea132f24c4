#pragma once

#include "ui/UIPopupState.h"
#include "ui/events/UIPopEventEndModel.h"
#include "ui/events/UIPopEventEndView.h"

// Locked while shown: neither the back key nor clearing the stack closes it, only its confirm.
class UIPopEventEndState : public UI::UIPopupState<UIPopEventEndModel, UIPopEventEndView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        UIPopEventEndParam* param = UIPopEventEndParam::FromParams(StateParams);
        if (param == nullptr) param = UIPopEventEndParam::Create();
        Model()->OnEnter<UIPopEventEndState>(param);
    }
    bool IsLockClose() override {
        return Tessary::UI::UIBasePopupState<UIPopEventEndModel, UIPopEventEndView>::IsLockClose();
    }
};
