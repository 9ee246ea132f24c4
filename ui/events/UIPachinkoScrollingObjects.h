#pragma once

#include <deque>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "ui/events/IPachinkoRewardBox.h"

class UIPachinkoScrollingBox;

namespace platform {
class Animator;
}

// The pachinko popup's reward strip: boxes of random weighted rows fall past the strip's gift box; a box that has
// gone 60 % of the way to the strip's lower edge hands the board's strip box over to the next one, and a box that
// leaves at the bottom comes back above the one recycled before it with a new random row.
class UIPachinkoScrollingObjects : public platform::Component, public IPachinkoRewardBox {
public:
    static constexpr float offset = -14.0f;  // the strip's lower edge, in anchored units
    static constexpr float HAND_OVER = 0.6f;

    std::vector<platform::WeakRef<UIPachinkoScrollingBox>> scrollBoxs;
    platform::WeakRef<platform::Transform> effectHolder;
    std::vector<UIPachinkoScrollingBox*> pachinkoGiftBoxS;  // the box recycled last, on top
    std::deque<UIPachinkoScrollingBox*> nowPachinkoGiftBoxQ;
    UIPachinkoScrollingBox* nowPachinkoGiftBox = nullptr;
    bool change = false;
    platform::WeakRef<platform::Animator> anim;

    void PlayAnim() override;
    void OnRefresh(const std::string& key) override { (void)key; }
    platform::Transform* GetEffectHolder() override;
    // Starts the strip.
    void OnEnter() override;

    void Update() override;

private:
    // A random row of the current event world; the box keeps its row when none can be drawn.
    void Refresh(UIPachinkoScrollingBox& box);
    void HandOver();
    bool started_ = false;
};
