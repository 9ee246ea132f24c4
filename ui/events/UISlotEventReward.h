#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/WeakRef.h"
#include "rules/RewardInfo.h"
#include "tables/EventRewardType.h"
#include "ui/widget/UISlot.h"

namespace platform {
class Image;
}
namespace UI {
class Toggler;
class UIText;
}  // namespace UI

// One reward of the event screens: icon, name and count, with its lock, done and grey looks. The looks follow the
// state the list puts it in; the lock of a premium reward opens with the premium pass.
class UISlotEventReward : public UI::UISlot {
public:
    enum class State { None = 0, UnComplete = 1, Complete = 2, Received = 3, Show = 4 };
    using Action = std::function<void()>;

    platform::WeakRef<UI::UIText> txtName;
    platform::WeakRef<UI::UIText> txtCount;
    platform::WeakRef<platform::Image> iconReward;
    platform::WeakRef<UI::Toggler> doneToggler;
    platform::WeakRef<UI::Toggler> grayToggler;
    platform::WeakRef<UI::Toggler> unlockToggler;
    platform::WeakRef<platform::Image> bg;
    // Sprite paths of the background, by reward track.
    std::vector<std::string> bgs;
    // The layers that dim the slot (collected, greyed): they take the background's sprite with it, so they dim
    // its shape and nothing around it.
    std::vector<platform::WeakRef<platform::Image>> bgShades;

    void OnEnter(const RewardInfo& rInfo, EventRewardType rewardType, Action onBtnBody);
    void OnExit() override;
    void OnRefresh() override;
    // A state the slot already has keeps its looks; one above Show is out of range.
    void Transition(State state);
    void OnRefreshLock();
    void OnBtnBody();
    void OnRefreshType();

    State state() const { return _state; }
    EventRewardType rewardType() const { return _rewardType; }
    const RewardInfo& rInfo() const { return _rInfo; }

private:
    bool IsUnlocked() const;

    EventRewardType _rewardType = EventRewardType::Normal;
    RewardInfo _rInfo;
    State _state = State::None;
    Action _onBtnBody;
};
