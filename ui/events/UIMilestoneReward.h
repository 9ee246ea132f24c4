#pragma once

#include <string>
#include <vector>

#include "kinds/WorldType.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "tables/EventRewardType.h"

namespace platform {
class Animator;
class Image;
}  // namespace platform

// The next level's reward on the milestone, from the premium track once the pass is owned; it plays its level-up
// and changes its picture when the animation says so.
class UIMilestoneReward : public platform::Component {
public:
    // Animator triggers.
    enum class State { LvUp = 0, MaxLvUp = 1, MaxLvIdle = 2 };

    UIMilestoneReward() : Component(false) {}

    platform::WeakRef<platform::Image> imgBg;
    // Sprite paths by EventRewardType.
    std::vector<std::string> bgs;
    platform::WeakRef<platform::Image> imgIcon;
    platform::WeakRef<platform::Animator> anim;
    WorldType _wType = WorldType::Main;

    static void RegisterMessages();

    void OnEnter(WorldType wType);
    void OnRefresh();
    void OnLvUP();
    EventRewardType GetRewardType() const;
    // Animation event: the picture changes to the new level's reward.
    void OnAnimChangeReward() { OnRefresh(); }

private:
    void Trigger(State state);
};
