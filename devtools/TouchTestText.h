#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"

// A touch marker: shrinks to nothing while it drifts, then is gone.
class TouchTestText : public platform::Component {
public:
    static constexpr float DURATION = 0.6f;

    void Start() override;
    void Update() override;

private:
    float elapsed = 0.0f;
    platform::Vector2 from;
    platform::Vector2 drift;
};
