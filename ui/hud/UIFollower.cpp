/*
 * Projects a target through the main camera's viewport into the HUD camera's world and moves its
 * own transform there. Activate stores the target and the cameras, and LateUpdate repeats the step
 * through SetPos while all three are set.
 */
#include "ui/hud/UIFollower.h"

#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "world/CameraManager.h"

namespace UI {

void UIFollower::Awake() {
    cTrf = transform();
    // The search starts at the parent, so the nearest RectTransform above wins and the element's
    // own is not taken.
    for (platform::Transform* p = transform()->parent(); p != nullptr; p = p->parent()) {
        if (auto* rect = dynamic_cast<platform::RectTransform*>(p)) {
            root = rect;
            break;
        }
    }
}

void UIFollower::Activate(platform::Transform* followTarget) {
    target = followTarget;
    // Cameras already set are kept. Without a camera manager the missing ones stay unset, and only
    // another Activate looks for them again.
    if (!_mainCam || !_uiCam) {
        if (const CameraManager* cameras = CameraManager::In()) {
            if (!_mainCam) _mainCam = cameras->mainCam();
            if (!_uiCam) _uiCam = cameras->hudCam();
        }
    }
    SetPos();
}

void UIFollower::SetPos() {
    if (target && _uiCam && _mainCam) Follow();
}

void UIFollower::LateUpdate() { SetPos(); }

platform::Vector3 UIFollower::TransformCameraWorldPoint(const platform::Camera& mainCam, const platform::Camera& uiCam,
                                                        const platform::Vector3& position) {
    // A target at viewport (0.5, 0.5), the middle of mainCam's view, lands in the middle of
    // uiCam's view.
    return uiCam.ViewportToWorldPoint(mainCam.WorldToViewportPoint(position));
}

void UIFollower::Follow() {
    const platform::Transform* followed = target.get();
    const platform::Camera* main = _mainCam.get();
    const platform::Camera* ui = _uiCam.get();
    platform::Transform* own = cTrf ? cTrf.get() : transform();
    // Follow is public and can be called without SetPos's test, so it checks again.
    if (followed == nullptr || main == nullptr || ui == nullptr || own == nullptr) return;
    own->position(TransformCameraWorldPoint(*main, *ui, followed->position()));
}

platform::Vector3 UIFollower::WorldToScreenSpaceCameraWorldPos(const platform::Canvas& canvas,
                                                               const platform::Camera& worldCam,
                                                               const platform::Camera& uiCam) const {
    const platform::Transform* followed = target.get();
    if (followed == nullptr) return transform()->position();
    platform::Vector3 screen = worldCam.WorldToScreenPoint(followed->position());
    const platform::Vector3 between = canvas.transform()->position() - uiCam.transform()->position();
    // For an offset of (0, 3, 4) the dot product is 25 and the depth 5.
    screen.z = std::sqrt(platform::Vector3::Dot(between, between));
    return uiCam.ScreenToWorldPoint(screen);
}

void UIFollower::WorldToScreen() {
    // The next LateUpdate that follows writes the unrounded place again, so the snap does not last
    // by itself.
    SetPos();
    platform::Transform* own = transform();
    platform::Vector3 local = own->localPosition();
    // nearbyint rounds halves to the even neighbour under the default rounding mode.
    local.x = std::nearbyint(local.x);
    local.y = std::nearbyint(local.y);
    local.z = 0.0f;
    own->localPosition(local);
}

}  // namespace UI
