#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "ui/events/IPachinkoRewardBox.h"

namespace platform {
class Animator;
class Image;
class Label;
}  // namespace platform

// The popup's box of a fixed Pachinko row: its reward icon and profit-scaled amount.
class UIPachinkoNormalReward : public platform::Component, public IPachinkoRewardBox {
public:
    UIPachinkoNormalReward() : Component(false) {}

    platform::WeakRef<platform::Image> imgIcon;
    platform::WeakRef<platform::Label> txtProfit;
    platform::WeakRef<platform::Animator> anim;
    platform::WeakRef<platform::Transform> effectHolder;
    std::string key;

    void PlayAnim() override;
    void OnRefresh(const std::string& rewardKey) override;
    void OnEnter() override {}
    platform::Transform* GetEffectHolder() override;
};
