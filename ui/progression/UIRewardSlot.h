#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/WeakRef.h"
#include "tables/RewardType.h"
#include "ui/widget/UISlot.h"

struct RewardInfo;

namespace platform {
class Animator;
class GameObject;
class Image;
class ShineEffect;
}  // namespace platform

namespace UI {
class ActiveToggler;
class UIText;
}  // namespace UI

// One reward as a small tile of the reward box and the result grid: a card for managers and pets, an icon for
// the rest. With its count shown it plays its "Start" animation first and shines at that animation's OnShiny
// event, then runs its action (the grid spawns the next tile there); without the count it shines at once.
class UIRewardSlot : public UI::UISlot {
public:
    static constexpr const char* NAME = "UIRewardSlot";
    static constexpr const char* TRIGGER_START = "Start";

    // The by-name handler of the animation's OnShiny event.
    static void RegisterMessages();

    void OnEnter(const std::string& key, std::function<void()> action);
    void Refresh(const RewardInfo& rInfo, bool isNewCard, bool isOnText);
    void OnShiny();
    void OnExit() override;
    bool IsCardType() const { return _type == RewardType::Manager || _type == RewardType::Pet; }

    std::string rewardKey;
    RewardType _type = RewardType::Asset;
    std::function<void()> action;

    platform::WeakRef<platform::Image> frame;
    platform::WeakRef<platform::Image> innerFrame;
    platform::WeakRef<platform::Image> imgManager;
    platform::WeakRef<platform::Image> typeImage;
    platform::WeakRef<platform::Image> imgGlow;
    platform::WeakRef<platform::GameObject> imgNewCard;
    platform::WeakRef<platform::Image> assetImage;
    platform::WeakRef<UI::ActiveToggler> rewardTypeToggler;
    platform::WeakRef<UI::UIText> txtCount;
    std::vector<platform::WeakRef<platform::ShineEffect>> shiny;
    platform::WeakRef<platform::Animator> anim;

private:
    void PlayShiny();
};
