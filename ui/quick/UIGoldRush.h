#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/quick/UIQuick.h"

namespace platform {
class Slider;
}
namespace UI {
class UINoti;
class UIText;
}  // namespace UI

// The gold rush's entry: the rush cards held against their maximum, with a dot once they are full.
class UIGoldRush : public UIQuick {
public:
    platform::WeakRef<UI::UINoti> noti;
    platform::WeakRef<UI::UIText> txtRushCardCount;
    platform::WeakRef<platform::Slider> rushSlider;

    void OnEnter() override { Toggle(); }
    void OnExit() override {}
    void OnRefresh() override;
    void Toggle();
    void RefreshNoti();
    void OnBtnMoveGoldRush();
};
