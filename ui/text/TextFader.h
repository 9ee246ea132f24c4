#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Ease.h"

namespace platform {
class Label;
}

namespace UI {

// A label's alpha pulsing back and forth for as long as it is enabled.
class TextFader : public platform::Component {
public:
    float startValue = 0.0f;
    float endValue = 0.7f;
    platform::Ease ease = platform::Ease::InOutSine;
    float startDelay = 0.0f;
    float fadeTime = 1.0f;
    // Its own object's label when not set.
    platform::WeakRef<platform::Label> text;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Rest();
};

}  // namespace UI
