#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class Camera;
class Transform;
}  // namespace platform

// A camera of its own that zooms in on one product and then follows it along the conveyors (the product
// search). Its tweens run on real time, so they move while the game is slowed or paused.
class ProductFollowCam : public platform::Component {
public:
    // Its camera; set as the rig is built.
    void cam(platform::WeakRef<platform::Camera> value) { cam_ = std::move(value); }
    // True once the approach has ended.
    bool isFollow() const { return _isFollow; }

    // On: follows the given target, else the newest product; the camera is enabled when there is one. Off:
    // stops its tweens, disables the camera and forgets the target.
    void Toggle(bool on, platform::Transform* target = nullptr);
    platform::Transform* FindTarget() const;
    void Focus(float startSize, float endSize, float duration, platform::Vector3 startPos);
    platform::Vector3 GetTargetPos(platform::Vector3 position) const;
    void OnRefreshResolution();
    platform::Transform* target() const { return _target.get(); }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    float size = 2.0f;  // the resting orthographic size
    platform::WeakRef<platform::Camera> cam_;
    bool _isFollow = false;
    float clampX = 3.0f;
    platform::WeakRef<platform::Transform> _target;
};
