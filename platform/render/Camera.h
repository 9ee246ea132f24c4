#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/render/Color.h"
#include "platform/render/Rect.h"

namespace platform {

// An orthographic camera looking along its object's forward axis. It sees orthographicSize world units from its
// centre to the top edge, and that times the aspect to the side edges. Its picture covers `rect` of the screen
// (normalised: (0, 0, 1, 1) is the whole logical screen of platform::Screen).
//   viewport points: (0, 0) bottom-left to (1, 1) top-right of the camera's picture, z the distance in front
//   screen points: logical screen pixels, origin bottom-left, z the distance in front
class Camera : public Component {
public:
    static constexpr bool COPYABLE = true;

    Camera() : Component(false) {}
    Camera(const Camera&) = default;

    // The first enabled camera tagged "MainCamera" on an active object; null when there is none.
    static Camera* main();

    float orthographicSize() const { return orthographicSize_; }
    void orthographicSize(float value) { orthographicSize_ = value; }
    float nearClipPlane() const { return nearClipPlane_; }
    void nearClipPlane(float value) { nearClipPlane_ = value; }
    float farClipPlane() const { return farClipPlane_; }
    void farClipPlane(float value) { farClipPlane_ = value; }
    float depth() const { return depth_; }
    void depth(float value) { depth_ = value; }
    const Color& backgroundColor() const { return backgroundColor_; }
    void backgroundColor(const Color& value) { backgroundColor_ = value; }
    // Layers the camera draws, one bit per layer.
    int cullingMask() const { return cullingMask_; }
    void cullingMask(int value) { cullingMask_ = value; }
    const Rect& rect() const { return rect_; }
    void rect(const Rect& value) { rect_ = value; }

    // The picture's size in screen pixels and its width over its height.
    float pixelWidth() const;
    float pixelHeight() const;
    float aspect() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // Whether a world point is inside the view: within the picture and between the near and far planes.
    bool IsPointInView(const Vector3& world) const {
        const Vector3 v = WorldToViewportPoint(world);
        return v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f && v.z >= nearClipPlane_ &&
               v.z <= farClipPlane_;
    }
    // Where a screen point lies on the near clip plane, in world space (what a tap touches first).
    Vector3 ScreenToWorldPointAtNearClip(Vector2 screen) const {
        return ScreenToWorldPoint(Vector3(screen.x, screen.y, nearClipPlane_));
    }

private:
    float orthographicSize_ = 5.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    float depth_ = 0.0f;
    Color backgroundColor_ = {0.19f, 0.3f, 0.47f, 0.0f};
    int cullingMask_ = -1;
    Rect rect_ = {0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace platform
