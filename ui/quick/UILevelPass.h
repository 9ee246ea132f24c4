#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/quick/UIQuick.h"

namespace UI {
class UINoti;
}

// The shortcut to the level pass; its dot also marks a button the player has not tapped since the scene was made.
class UILevelPass : public UIQuick {
public:
    platform::WeakRef<UI::UINoti> noti;
    bool isNew = true;

    void OnEnter() override { Toggle(); }
    void OnExit() override {}
    void OnRefresh() override;
    void Toggle();
    void OnBtnLvPass();
};
