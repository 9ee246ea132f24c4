#pragma once

#include <string>

#include "kinds/Contents.h"
#include "platform/engine/WeakRef.h"
#include "ui/widget/UISlot.h"

namespace platform {
class Animator;
class Image;
class Slider;
}  // namespace platform
namespace UserData {
class LevelPass;
}  // namespace UserData
namespace UI {
class UINoti;
class UIText;
}  // namespace UI

// One row of a pass that pays its reward once a level is reached: the reward, the progress towards the level and
// the receive button, which the row's animator offers only in the Recvable look. The level pass and the rush pass
// differ only in the level they count, their record, their condition text and the reward's source.
class UISlotLevelPass : public UI::UISlot {
public:
    // Each name is also the animator's trigger and state.
    enum class State { Complete = 0, Recvable = 1, Progress = 2 };

    platform::WeakRef<platform::Animator> anim;
    // The reward's picture beside its amount, where the row has one.
    platform::WeakRef<platform::Image> imgReward;
    platform::WeakRef<UI::UIText> txtGemAmount;
    platform::WeakRef<UI::UIText> txtConditionGuide;
    platform::WeakRef<UI::UIText> txtProgress;
    platform::WeakRef<platform::Slider> sliderProgress;
    platform::WeakRef<UI::UINoti> uiNoti;

    void OnEnter(const std::string& passKey);
    void OnRefresh() override;
    State GetState();
    void OnBtnReceiveReward();

    static const char* TriggerName(State state);
    const std::string& passKey() const { return _passKey; }

protected:
    virtual int ReachedLv() const = 0;
    virtual UserData::LevelPass* Record() const = 0;
    // The condition's text key, a format filled with the level the row asks for.
    virtual const char* ConditionKey() const = 0;
    virtual Contents RewardSource() const = 0;

private:
    std::string _passKey;
};
