#pragma once

#include "ui/UIPopupState.h"
#include "ui/events/UIPopPachinkoModel.h"
#include "ui/events/UIPopPachinkoView.h"

// The pachinko popup over the board. It is locked for the whole game (the back key, "ClosePopup" and
// "ClearPopup" leave it open) and closes, with every popup above it, on "OnClosePachinkoGame".
class UIPopPachinkoState : public UI::UIPopupState<UIPopPachinkoModel, UIPopPachinkoView> {
public:
    using Base = UI::UIPopupState<UIPopPachinkoModel, UIPopPachinkoView>;

    // The board fills the screen through its own camera and shows through the popup's clear middle, so the
    // scene's own screens (tabs, top bar, navigation) are faded out and let taps through while it is up.
    void OnEnter() override;
    void OnEnterModel() override;
    bool IsLockClose() override;
    void OnEvent(Tessary::EventMessage* msg) override;
    // The sub-quest slots and the reward effects go back to their pool before the view's object goes, so they
    // survive it; the scene's screens come back.
    void OnExit() override;
};
