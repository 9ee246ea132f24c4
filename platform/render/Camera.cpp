/*
 * Converts points between world, viewport and screen space for an orthographic view. Viewport
 * space is the hub: the world and screen conversions each go to or from it, and the two direct
 * ones chain them. Sizes are worked out from the current screen on each call, so nothing has to be
 * refreshed after a resize.
 */
#include "platform/render/Camera.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

namespace platform {
namespace {

// The camera's frame ignores its scale, as a view does.
Vector3 PositionOf(const Camera& camera) {
    return camera.transform() ? camera.transform()->position() : Vector3::zero();
}
Quaternion RotationOf(const Camera& camera) {
    return camera.transform() ? camera.transform()->rotation() : Quaternion::identity();
}

}  // namespace

// Searches the scene on each call and keeps no result.
Camera* Camera::main() {
    for (Camera* camera : Object::FindObjectsOfType<Camera>()) {
        if (camera->enabled() && camera->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

float Camera::pixelWidth() const { return rect_.width * static_cast<float>(Screen::width()); }
float Camera::pixelHeight() const { return rect_.height * static_cast<float>(Screen::height()); }

// An empty picture answers 1, which avoids a division by zero.
float Camera::aspect() const {
    const float h = pixelHeight();
    return h > 0.0f ? pixelWidth() / h : 1.0f;
}

// Undoes the camera's position and rotation, then scales by the view size. With size 5 and aspect
// 2 the view is 20 by 10, so a local (5, 2.5) gives (0.75, 0.75). A view of no size answers the
// centre, 0.5.
Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 local = Quaternion::Inverse(RotationOf(*this)) * (world - PositionOf(*this));
    const float height = 2.0f * orthographicSize_;
    const float width = height * aspect();
    return {width != 0.0f ? local.x / width + 0.5f : 0.5f, height != 0.0f ? local.y / height + 0.5f : 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const float height = 2.0f * orthographicSize_;
    const float width = height * aspect();
    const Vector3 local((viewport.x - 0.5f) * width, (viewport.y - 0.5f) * height, viewport.z);
    return PositionOf(*this) + RotationOf(*this) * local;
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    return {rect_.x * static_cast<float>(Screen::width()) + viewport.x * pixelWidth(),
            rect_.y * static_cast<float>(Screen::height()) + viewport.y * pixelHeight(), viewport.z};
}

// The inverse of ViewportToScreenPoint; an axis on which the picture has no pixels answers 0.
Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const float w = pixelWidth();
    const float h = pixelHeight();
    return {w != 0.0f ? (screen.x - rect_.x * static_cast<float>(Screen::width())) / w : 0.0f,
            h != 0.0f ? (screen.y - rect_.y * static_cast<float>(Screen::height())) / h : 0.0f, screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

}  // namespace platform
