#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "rules/RewardInfo.h"

namespace platform {
class Image;
}
namespace UI {
class UIText;
}

// The earlier entry-reward slot: its icon, its amount ("x 100"), and a receive that grants the reward itself.
// No popup uses it; the entry popups show UISlotWorldReward.
class UIPopNewWorldRewardSlot : public platform::Component {
public:
    platform::WeakRef<platform::Image> icon;
    UI::UIText* txtCount = nullptr;

    void OnEnter(const RewardInfo& info);
    void OnClickReceive();
    void OnExit() {}

private:
    RewardInfo _info;
};
