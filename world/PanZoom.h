#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class Camera;
class Transform;
}  // namespace platform

// A stand-alone drag-to-pan and pinch-to-zoom controller for a camera, for scenes that place it.
class PanZoom : public platform::Component {
public:
    // Set by the scene that places it, before it wakes.
    void mainCam(platform::WeakRef<platform::Camera> value) { mainCam_ = std::move(value); }
    void useZoom(bool value) { useZoom_ = value; }
    // The minimum and maximum camera x, and y.
    void limitHorizontal(platform::Vector2 value) { limitHorizontal_ = value; }
    void limitVertical(platform::Vector2 value) { limitVertical_ = value; }

    // Subtracts the increment from the orthographic size, within the limits.
    void zoom(float increment);
    // Keeps the camera within the limits.
    void Clamp();

protected:
    void Awake() override;
    void Update() override;

private:
    platform::WeakRef<platform::Camera> mainCam_;
    bool useZoom_ = false;
    float zoomOutMin = 1.0f;
    float zoomOutMax = 8.0f;
    bool horizontal = false;
    bool vertical = true;
    platform::Vector2 limitHorizontal_;  // minimum and maximum camera x
    platform::Vector2 limitVertical_;    // minimum and maximum camera y
    float panSpeed = 2.0f;
    platform::WeakRef<platform::Transform> cTrf;
    platform::Vector3 _touchStartPos;
};
