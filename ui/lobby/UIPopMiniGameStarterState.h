/*
 * Ties the starter model and view together and overrides entry and event handling; the view does
 * the visible work.
 */
#pragma once

#include "ui/UIPopupState.h"
#include "ui/lobby/UIPopMiniGameStarterModel.h"
#include "ui/lobby/UIPopMiniGameStarterView.h"

// Moves the countdown on at each "OnNextStartCounting".
class UIPopMiniGameStarterState : public UI::UIPopupState<UIPopMiniGameStarterModel, UIPopMiniGameStarterView> {
public:
    void OnEnterModel() override;
    void OnEvent(Tessary::EventMessage* msg) override;
};
