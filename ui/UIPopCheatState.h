#pragma once

#include "ui/UIPopCheatModel.h"
#include "ui/UIPopCheatView.h"
#include "ui/UIPopupState.h"

namespace UI {

class UIPopCheatState : public UIPopupState<UIPopCheatModel, UIPopCheatView> {
public:
    // Opened without a parameter: a fresh one from the pool.
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        UIPopCheatParam* param = UIPopCheatParam::FromParams(StateParams);
        if (param == nullptr) param = UIPopCheatParam::Create();
        Model()->OnEnter<UIPopCheatState>(param);
    }
};

}  // namespace UI
