#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace Tessary {

// Shrinks a button a little while it is pressed and springs it back on release, with the theme's sizes, curves
// and durations. The two tweens are made on first use and kept until the component is disabled.
class ButtonAnimation : public platform::Component, public platform::IPointerDownHandler,
                        public platform::IPointerUpHandler {
public:
    ButtonAnimation() : platform::Component(false) {}

    platform::WeakRef<platform::Button> button;  // whose interactable state a press asks
    platform::WeakRef<platform::GameObject> target;  // what is scaled; this object when left empty
    platform::Tweener inTweener;
    platform::Tweener outTweener;

    void OnPointerDown(const platform::PointerEventData& eventData) override;
    void OnPointerUp(const platform::PointerEventData& eventData) override;
    void PlayDownAnimation();
    void PlayUpAnimation();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Interactable() const;
};

}  // namespace Tessary
