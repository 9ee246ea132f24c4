#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Ease.h"

namespace platform {
class Transform;
}

// Bobs its object up and down for ever while it is enabled.
class YoYo : public platform::Component {
public:
    YoYo() : Component(false) {}

    platform::Ease ease = platform::Ease::Linear;
    float endValue = 10.0f;
    float startDelay = 0.0f;
    float duration = 1.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::WeakRef<platform::Transform> _ctrf;
};
