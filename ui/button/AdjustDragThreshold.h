#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class GameObject;
}

// Scales the input's drag threshold with the screen's pixel density, so a drag starts at the same finger travel on
// every screen. eventSystem is the object that carries the scene's input handling.
class AdjustDragThreshold : public platform::Component {
public:
    static constexpr float referenceDPI = 100.0f;
    static constexpr float referencePixelDrag = 5.0f;

    AdjustDragThreshold() : Component(false) {}

    platform::WeakRef<platform::GameObject> eventSystem;
    bool runOnAwake = true;

    void UpdatePixelDrag(float screenDpi);
    // The editor's reset: its own object when none is set.
    void Reset();

protected:
    void Awake() override;
};
