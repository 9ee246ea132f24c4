#pragma once

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Tween.h"

namespace platform {
class Animator;
class Image;
class RectTransform;
class Slider;
}  // namespace platform
namespace UI {
class UIText;
}

// The balloon over the milestone's current cell: the experience towards the next level as text and a slider
// that glides to each new value.
class UIMilestoneBalloon : public platform::Component {
public:
    // Animator trigger.
    enum class State { LvUp = 0 };
    static constexpr float SLIDER_SEC = 0.3f;

    UIMilestoneBalloon() : Component(false) {}

    platform::WeakRef<platform::Slider> slider;
    platform::WeakRef<UI::UIText> txtExp;
    platform::WeakRef<platform::RectTransform> rtBalloon;
    platform::WeakRef<platform::RectTransform> rtBody;
    platform::WeakRef<platform::Animator> anim;
    platform::WeakRef<platform::Image> imgIcon;
    // The slider's tween, made once and kept for every later change.
    platform::Tweener tweener;
    // The largest x at which the body stays centred over the balloon's point.
    float Max_PosX = 0.0f;

    static void RegisterMessages();

    void OnEnter();
    void OnExit();
    void OnRefresh();
    void ChangeSliderValue(const Tessary::BigNum& req, const Tessary::BigNum& cur);
    void OnLvUp();
    void SetMaxSize(float x) { Max_PosX = x; }
    // Animation event: the balloon moves to its new cell.
    void OnAnimSetBalloonPos();

protected:
    void OnDestroy() override;
};
