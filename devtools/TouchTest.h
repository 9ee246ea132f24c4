#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Label.h"

// A touch-rate limiter probe. A mode: up to touchMaxCount touches per limitTime window; B mode: one touch per
// limitTime / touchMaxCount. Each accepted touch drops a marker at the pointer that shrinks away.
class TouchTest : public platform::Component {
public:
    float limitTime = 1.0f;
    float curTime = 0.0f;
    int touchMaxCount = 20;
    int curTouchCount = 0;
    bool isPossibleTouch = true;
    bool AType = true;
    platform::WeakRef<platform::Transform> holder;
    platform::WeakRef<platform::Label> touchCount;

    void Awake() override;
    void Update() override;
    // The button handler; true when the touch was accepted.
    bool Touch();
};
