#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class Image;
class Label;
}  // namespace platform

// What a gift box paid, shown over its reward box; pooled as "UIPachinkoRewardEffect" in "Pool_UI".
class UIPachinkoRewardEffect : public platform::Component {
public:
    static constexpr const char* NAME = "UIPachinkoRewardEffect";

    UIPachinkoRewardEffect() : Component(false) {}

    platform::WeakRef<platform::Image> imgIcon;
    platform::WeakRef<platform::Label> txtProfit;

    void OnEnter(const std::string& rewardKey, int ballTypeRatio);
    void OnExit();
};
