#pragma once

#include "ui/UIPopCheatModel.h"
#include "ui/UIPopCheatView.h"
#include "ui/UIPopupState.h"

namespace UI {

class UIPopCheatState : public UIPopupState<UIPopCheatModel, UIPopCheatView> {
public:
    // Locked while its parameter says so: the view sets the lock on opening and its close button releases it.
    bool IsLockClose() override {
        return Tessary::UI::UIBasePopupState<UIPopCheatModel, UIPopCheatView>::IsLockClose();
    }

    // Opened without a parameter: a fresh one from the pool.
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        UIPopCheatParam* param = UIPopCheatParam::FromParams(StateParams);
        if (param == nullptr) param = UIPopCheatParam::Create();
        Model()->OnEnter<UIPopCheatState>(param);
    }
};

}  // namespace UI
