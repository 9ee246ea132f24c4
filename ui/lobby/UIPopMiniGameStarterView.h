#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/lobby/UIPopMiniGameStarterModel.h"

class UIMiniGameCounter;
namespace platform {
class GameObject;
}

// The mini-game's start panel: a start button, then the countdown, then the play begins.
class UIPopMiniGameStarterView : public UI::UIPopupViewT<UIPopMiniGameStarterModel> {
public:
    platform::WeakRef<UIMiniGameCounter> uiCounter;
    platform::WeakRef<platform::GameObject> starter;

    void OnEnter(UIPopMiniGameStarterModel* model) override;
    void OnExit() override;
    void OnBtnStart();
    void OnNextCount();
};
