#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/quick/UIQuick.h"

namespace UI {
class ActiveToggler;
}

// The switch between levelling factories up once and as far as the money goes.
class UILvUpSwitch : public UIQuick {
public:
    platform::WeakRef<UI::ActiveToggler> typeToggler;

    void OnEnter() override { Toggle(); }
    void OnExit() override {}
    void OnRefresh() override;
    void Toggle();
    void OnBtnLvUpType();
};
