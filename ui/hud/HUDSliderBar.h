#pragma once

#include <any>

#include "platform/engine/WeakRef.h"
#include "platform/tween/Tween.h"
#include "ui/hud/HUD.h"
#include "ui/widget/SliderDropPair.h"

namespace platform {
class CanvasGroup;
class Slider;
}  // namespace platform

namespace UI {

// A two-layer bar over a world object: the front drops to a new value quickly and the back follows, and the whole
// bar can fade out. Its owner drives it alone: it is not registered with the HUD manager.
class HUDSliderBar : public HUD {
public:
    static constexpr float BACK_DROP_TIME = 0.3f;
    static constexpr float FRONT_DROP_TIME = 0.5f;
    static constexpr float FADE_TIME = 0.2f;

    void OnEnter(const std::any& param) override;
    using HUD::Activate;
    void Activate(platform::Transform* target) override;
    // Drops both layers to value over duration (their own times when it is not above 0); fades out over
    // fadeOutDelay when that is above 0.
    void UpdateBar(float value, float duration, float fadeOutDelay);
    void FadeBar(float duration);
    void ShowBar(float value);
    void CloseBar();
    void HideBar();
    void OnExit() override;

    platform::WeakRef<platform::Slider> back;
    platform::WeakRef<platform::Slider> front;
    platform::WeakRef<platform::CanvasGroup> canvasGroup;

protected:
    explicit HUDSliderBar(Kind kind) : HUD(false) { hudKind(kind); }
    void OnDestroy() override;
    void SetAlpha(float value);

private:
    void Reset();
    void PauseAll();
    platform::Tweener _cgTweener;
    SliderDropPair _drop;
};

}  // namespace UI
