#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class Camera;
class Canvas;
class RectTransform;
class Transform;
}  // namespace platform

namespace UI {

// Keeps a HUD element over a world object: the target's place as the world camera sees it, put back into the
// world at the same spot of the HUD camera's view. It follows late in every frame, after the cameras moved.
class UIFollower : public platform::Component {
public:
    platform::WeakRef<platform::RectTransform> root;
    platform::WeakRef<platform::Transform> cTrf;
    platform::WeakRef<platform::Transform> target;
    platform::WeakRef<platform::Camera> _mainCam;
    platform::WeakRef<platform::Camera> _uiCam;

    // Follows the target; the cameras come from the camera manager when none are set yet.
    void Activate(platform::Transform* followTarget);
    void Deactivate() { target.reset(); }
    void SetPos();
    void Follow();
    void Process() {}

    // The target's viewport point under mainCam, as a world point under uiCam.
    static platform::Vector3 TransformCameraWorldPoint(const platform::Camera& mainCam, const platform::Camera& uiCam,
                                                       const platform::Vector3& position);
    // The target's screen point under worldCam, as a world point of uiCam at the canvas's distance from it.
    platform::Vector3 WorldToScreenSpaceCameraWorldPos(const platform::Canvas& canvas, const platform::Camera& worldCam,
                                                       const platform::Camera& uiCam) const;
    // Follows, then snaps the local x and y to whole numbers (halves to even) and the local z to 0.
    void WorldToScreen();

protected:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace UI
