#pragma once

#include "ui/quick/UIQuick.h"

// The cheat popup's shortcut, in builds whose configuration turns the cheats on.
class UICheat : public UIQuick {
public:
    void OnEnter() override;
    void OnExit() override {}
    void OnRefresh() override {}
    void OnBtnCheat();
};
