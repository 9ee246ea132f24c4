#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {
class Button;
class Transform;
}  // namespace platform

namespace UI {

// The standard button behaviour: it shrinks while pressed and springs back on release (the theme's scales and
// curves, on real time), and every click it receives sounds, interactable or not.
class ButtonEx : public platform::Component,
                 public platform::IPointerDownHandler,
                 public platform::IPointerUpHandler,
                 public platform::IPointerClickHandler {
public:
    static constexpr const char* DEFAULT_CLICK_SFX = "Sound_Sfx_Button_Common";

    ButtonEx() : Component(false) {}

    bool isClickAnim = true;
    std::string clickSfxId = DEFAULT_CLICK_SFX;
    platform::WeakRef<platform::Transform> scaleTarget;
    platform::WeakRef<platform::Button> button;
    platform::Tweener inTweener;
    platform::Tweener outTweener;

    void OnPointerDown(const platform::PointerEventData& eventData) override;
    void OnPointerUp(const platform::PointerEventData& eventData) override;
    void OnPointerClick(const platform::PointerEventData& eventData) override;
    void PlayPressAnimation();
    void PlayReleaseAnimation();
    // The template builders' wiring: its own button, with the button's tint turned off, and its own transform.
    void Reset() { Bind(); }

protected:
    void Awake() override { Bind(); }
    void OnDisable() override;

private:
    void Bind();
};

}  // namespace UI
