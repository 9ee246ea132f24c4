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

// One reward of the world screens: its icon and its amount as a multiplier ("x30").
class UISlotWorldReward : public platform::Component {
public:
    platform::WeakRef<platform::Image> icon;
    UI::UIText* txtCount = nullptr;

    void OnRefresh(const RewardInfo& info);
    // The reward flies from the slot to where it is counted. The world start grants the entry rewards together
    // with their received mark once the last reward popup has closed, so the slot grants nothing itself.
    void OnReceiveReward();

    const RewardInfo& reward() const { return _rInfo; }

private:
    RewardInfo _rInfo;
};
