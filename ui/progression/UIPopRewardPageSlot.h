#pragma once

#include <functional>
#include <string>

#include "platform/engine/WeakRef.h"
#include "rules/RewardInfo.h"
#include "tables/RewardType.h"
#include "ui/widget/UIRectComponent.h"

class RewardBox;

namespace platform {
class Animator;
class GameObject;
class Image;
}  // namespace platform

namespace UI {
class UIText;
}

// The one large reward of the reward page. Its animator plays Appear (or Exchange for a pet the player already
// had) and Disappear; the animations' events (OnShowRewardBurst, OnExchangeImg, OnExchangeText,
// OnCompleteDisappear) reach the handlers below by name.
class UIPopRewardPageSlot : public UI::UIRectComponent {
public:
    enum class State { Appear = 0, Disappear = 1, Exchange = 2 };
    using Action = std::function<void()>;
    using StoryAction = std::function<void(const std::string&)>;

    UIPopRewardPageSlot() : UIRectComponent(false) {}

    static void RegisterMessages();

    void OnEnter(Action onCompleteDisappear, Action onCompleteAppearAnim, StoryAction onPlayManStory);
    void OnExit();
    // Draws the reward and starts its animation; false (logged) for a reward type the page cannot draw.
    bool OnRefresh(const RewardInfo& rInfo, const RewardBox& rb);
    void OnPlay(State state);
    static bool IsRewardTypeCard(RewardType type) {
        return type == RewardType::Manager || type == RewardType::Pet || type == RewardType::DinamicPet;
    }

    // Animation events.
    void OnShowRewardBurst();
    void OnExchangeImg();
    void OnExchangeText();
    void OnCompleteDisappear();

    RewardInfo _rInfo;
    bool _isNew = false;
    Action _onCompleteDisappear;
    Action _onCompleteAppearAnim;
    StoryAction _onPlayManStory;

    platform::WeakRef<platform::Animator> anim;
    platform::WeakRef<UI::UIText> txtRewardName;
    platform::WeakRef<UI::UIText> txtRewardAmount;
    platform::WeakRef<platform::Image> iconReward;
    platform::WeakRef<platform::Image> frame;
    platform::WeakRef<platform::Image> imgInner;
    platform::WeakRef<platform::Image> imgCard;
    platform::WeakRef<platform::Image> typeImage;
    platform::WeakRef<platform::Image> imgGlow;
    platform::WeakRef<platform::GameObject> imgNew;
    platform::WeakRef<platform::GameObject> objAsset;
    platform::WeakRef<platform::GameObject> objCard;

private:
    void AppearFinished() const;
};
