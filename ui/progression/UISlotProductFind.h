#pragma once

#include <functional>
#include <string>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/WeakRef.h"
#include "ui/widget/UISlot.h"

namespace platform {
class Animator;
class GameObject;
class Image;
}  // namespace platform

namespace UI {
class UIText;
}

// One grade of the discovery ladder: known below the new grade, revealed at it, locked above it.
class UISlotProductFind : public UI::UISlot {
public:
    enum class State { UnLock = 0, Opening = 1, Lock = 2 };
    static constexpr float ICON_SCALE = 3.0f;
    static constexpr float ICON_MAX = 270.0f;
    // The reveal: the name shows halfway, and it ends after the whole.
    static constexpr float REVEAL_SEC = 0.6f;

    void OnEnter(const std::string& key, int baesGrade, std::function<void()> complete);
    void OnRefresh() override;
    void OnExit() override;
    void SpirteSizeCorrection();
    static State GetState(const std::string& key, int baseGrade);
    // Fires the trigger of the slot's state; the opening one plays the reveal.
    void OnPlay();
    void OnProductSetName();
    void OnComplete();

    // The icon's size for a sprite of w x h pixels.
    static platform::Vector2 IconSize(float w, float h);
    static const char* TriggerName(State state);

    platform::WeakRef<platform::Image> imgIcon;
    platform::WeakRef<UI::UIText> txtName;
    platform::WeakRef<platform::Animator> anim;
    platform::WeakRef<platform::GameObject> arrow;
    std::function<void()> onComplete;
    std::string productKey;
    State state = State::Lock;
    // The row's height on the ladder.
    float height = 300.0f;

private:
    static platform::Routine Reveal(platform::WeakRef<UISlotProductFind> self);
    platform::Coroutine revealCo;
};
