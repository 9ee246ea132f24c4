#pragma once

#include <string>

#include "platform/engine/WeakRef.h"
#include "ui/widget/UIRectComponent.h"

class ISprite;

namespace platform {
class Animator;
class Image;
class ShineEffect;
class Slider;
}  // namespace platform

namespace UI {
class ActiveToggler;
class UIText;
}  // namespace UI

// One quest of the sub-quest row: icon, text, progress and reward. Progress animates over a short tween and the
// slot settles as complete (shining, marker on) or still progressing. Pooled in "Pool_UI" and reused in place
// when its quest is collected.
class UISubQuest : public UI::UIRectComponent {
public:
    static constexpr const char* TEMPLATE_NAME = "UISubQuest";
    static constexpr float PROGRESS_TIME = 0.3f;
    static constexpr float SLOT_WIDTH = 330.0f;

    // Non only asks for a redraw without animation; a slot never stays in it.
    enum class State { Appear = 0, Complete = 1, Progressing = 2, Non = 3, Recycleing = 4 };

    UISubQuest() : UIRectComponent(false) {}

    std::string key;
    platform::WeakRef<platform::Image> imgSlot;
    platform::WeakRef<platform::Image> imgQuestIcon;
    platform::WeakRef<platform::Image> imgRewardIcon;
    platform::WeakRef<UI::UIText> txtQuestInfo;
    platform::WeakRef<UI::UIText> txtQuestCount;
    platform::WeakRef<platform::Slider> slider;
    platform::WeakRef<platform::Animator> anim;
    platform::WeakRef<UI::ActiveToggler> toggler;
    platform::WeakRef<platform::ShineEffect> shiny;
    const ISprite* spComplete = nullptr;
    State state = State::Recycleing;

    void OnEnter(const std::string& questKey, State newState);
    void Transition(State newState);
    // Redraws the texts, then acts by the state; std::out_of_range naming "state" for a value outside State.
    void OnRefresh(State newState);
    void Refresh();
    void OnProgressing();
    void CompleteProgressing();
    void OnExit();
    void OnBtnClick();

private:
    bool IsComplete() const;
    // progress / require, at most 1; a requirement of 0 reads as full.
    float Fill() const;
    void StopShine();
    void SetMarker(bool isOn);
    void ShowCompleteSprite();
    void FireTrigger(const char* name);
};
