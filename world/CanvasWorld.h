#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class Canvas;
class RectTransform;
}  // namespace platform

// Re-applies world-space rendering to a canvas after a resolution change: on the broadcast "OnResolutionChanged"
// it turns the canvas to screen space with a camera, and 0.1 s later back to world space at the origin.
class CanvasWorld : public platform::Component {
public:
    platform::WeakRef<platform::Canvas> canvas;
    platform::WeakRef<platform::RectTransform> rect;

    void SetWorldSpace();
    void OnResolutionChanged();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static platform::Routine SetWorldSpaceLater(platform::WeakRef<CanvasWorld> self);
};
