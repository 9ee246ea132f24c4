#pragma once

#include <string>

#include "platform/engine/WeakRef.h"
#include "ui/widget/UISlot.h"

namespace platform {
class Animator;
class Image;
class Slider;
}  // namespace platform
namespace UI {
class UINoti;
class UIText;
}  // namespace UI

// One row of the rush pass: its reward for a best rush level, the progress towards it, and the receive button,
// which the row's animator offers only in the Recvable look.
class UISlotRushPass : public UI::UISlot {
public:
    // Each name is also the animator's trigger and state.
    enum class State { Complete = 0, Recvable = 1, Progress = 2 };

    platform::WeakRef<platform::Animator> anim;
    // The reward's picture beside its amount.
    platform::WeakRef<platform::Image> imgReward;
    platform::WeakRef<UI::UIText> txtGemAmount;
    platform::WeakRef<UI::UIText> txtConditionGuide;
    platform::WeakRef<UI::UIText> txtProgress;
    platform::WeakRef<platform::Slider> sliderProgress;
    platform::WeakRef<UI::UINoti> uiNoti;

    void OnEnter(const std::string& passKey);
    void OnRefresh() override;
    State GetState();
    void OnBtnReceiveReward();

    static const char* TriggerName(State state);
    const std::string& passKey() const { return _passKey; }

private:
    std::string _passKey;
};
