#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class Transform;
}

// Pans a rectangle with one finger and zooms it with two, within fixed bounds, on real time.
class TouchCameraControl : public platform::Component {
public:
    TouchCameraControl() : platform::Component(true) {}

    float scaleSpeed = 10.0f;
    float scaleMin = 1.0f;
    float scaleMax = 5.0f;
    platform::WeakRef<platform::Transform> rect;
    platform::Vector2 delta;

protected:
    void Update() override;
};
