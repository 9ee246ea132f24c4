#pragma once

#include <functional>
#include <string>

#include "platform/engine/WeakRef.h"
#include "rules/RewardBox.h"
#include "rules/RewardInfo.h"
#include "ui/widget/UIRectComponent.h"

class UIRewardSlot;

namespace platform {
class Animator;
}

namespace UI {
class UIText;
}

// The reward the box has just spat out, on its tile. Its animator plays Appear and Disappear; the animations'
// events (OnShowRewardBurst, OnCompleteAppearAnim, OnCompleteDisappear) reach the handlers below by name.
class UIPopRewardBoxSlot : public UI::UIRectComponent {
public:
    enum class State { Appear = 0, Disappear = 1, Last = 2 };
    using Action = std::function<void()>;
    using StoryAction = std::function<void(const std::string&)>;

    UIPopRewardBoxSlot() : UIRectComponent(false) {}

    static void RegisterMessages();

    void OnEnter(Action onCompleteAppearAnim, Action onCompleteAppear, Action onCompleteDisappear,
                 StoryAction onPlayStory, const RewardBox& rb);
    void OnExit();
    void OnRefresh(const RewardInfo& rInfo);
    // A tap once the reward has come in: a new manager with a story tells it first.
    void OnClickNextReward();
    void OnPlay(State state);

    // Animation events.
    void OnShowRewardBurst();
    void OnCompleteAppearAnim();
    void OnCompleteAppear();
    void OnCompleteDisappear();

    platform::WeakRef<platform::Animator> anim;
    platform::WeakRef<UI::UIText> txtRewardName;
    platform::WeakRef<UI::UIText> txtRewardAmount;
    platform::WeakRef<UIRewardSlot> slot;
    Action _onCompleteAppearAnim;
    Action _onCompleteAppear;
    Action _onCompleteDisappear;
    StoryAction _onPlayStory;
    RewardInfo _rInfo;
    RewardBox _rb;

private:
    static void Run(const Action& action);
};
