#pragma once

#include "ui/UIPopupState.h"
#include "ui/lobby/UIPopMiniGamePlayModel.h"
#include "ui/lobby/UIPopMiniGamePlayView.h"

// Counts the nuts that reach the counter and ends the run when the goal is reached.
class UIPopMiniGamePlayState : public UI::UIPopupState<UIPopMiniGamePlayModel, UIPopMiniGamePlayView> {
public:
    void OnEnterModel() override;
    void OnEvent(Tessary::EventMessage* msg) override;
};
