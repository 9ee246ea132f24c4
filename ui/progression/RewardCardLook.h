#pragma once

#include <string>

#include "platform/render/Color.h"
#include "tables/RewardType.h"

class ISprite;

// How a manager or pet card of a reward is drawn: the target's frame, inner frame, type icon and portrait, and the
// glow of its grade. Other reward types have no card: every sprite is null.
struct RewardCardLook {
    const ISprite* frame = nullptr;
    const ISprite* innerFrame = nullptr;
    const ISprite* typeIcon = nullptr;
    const ISprite* portrait = nullptr;
    platform::Color glow = platform::Color::white();

    static RewardCardLook Of(RewardType type, const std::string& targetKey);
    // The row's type and target key; Asset and an empty key for a reward key without a row.
    static RewardType TypeOf(const std::string& rewardKey);
    static std::string TargetOf(const std::string& rewardKey);
};
