/*
 * Frames one product in two stages: Focus glides and zooms the camera to the target, then
 * LateUpdate keeps it there once the glide's completion sets _isFollow. Toggle must pick the
 * target before Focus is called, since without one Focus places and zooms the camera but starts no
 * glide.
 */
#include "world/ProductFollowCam.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/tween/TweenShortcuts.h"
#include "world/CameraNeighbours.h"
#include "world/IWorldColumn.h"

using platform::Vector3;

void ProductFollowCam::Awake() {
    if (platform::Camera* camera = cam_.get()) camera->orthographicSize(size);
}

platform::Transform* ProductFollowCam::FindTarget() const {
    const IWorldColumn* column = CameraNeighbours::column();
    return column ? column->GetNewestProduct() : nullptr;
}

void ProductFollowCam::Toggle(bool on, platform::Transform* target) {
    platform::Camera* camera = cam_.get();
    if (on) {
        _target = target ? target : FindTarget();
        if (_target && camera) camera->enabled(true);
        return;
    }
    // Killing the glide first keeps its completion from turning following back on after the target
    // is dropped.
    platform::TweenRegistry::Kill(transform());
    if (camera) {
        platform::TweenRegistry::Kill(camera);
        camera->enabled(false);
    }
    _target = {};
    _isFollow = false;
}

void ProductFollowCam::Focus(float startSize, float endSize, float duration, Vector3 startPos) {
    if (platform::Camera* camera = cam_.get()) {
        camera->orthographicSize(startSize);
        platform::TweenShortcuts::OrthoSize(camera, endSize, duration).SetUpdate(true);
    }
    // Otherwise LateUpdate would overwrite the glide's position each frame.
    _isFollow = false;
    transform()->localPosition(startPos);
    if (platform::Transform* t = _target.get()) {
        const platform::WeakRef<ProductFollowCam> self = this;
        // The end point is fixed here; the target's movement during the glide is picked up when
        // following starts.
        platform::TweenShortcuts::Move(transform(), GetTargetPos(t->position()), duration)
            .SetUpdate(true)
            .OnComplete([self] {
                if (self) self->_isFollow = true;
            });
    }
}

Vector3 ProductFollowCam::GetTargetPos(Vector3 position) const {
    // A target at x 4.2 is framed at 3, while y follows freely and z stays at -10 whatever the
    // target's depth.
    return {std::clamp(position.x, -clampX, clampX), position.y, -10.0f};
}

void ProductFollowCam::OnRefreshResolution() {
    if (platform::Camera* camera = cam_.get()) camera->orthographicSize(size);
}

void ProductFollowCam::LateUpdate() {
    if (platform::Transform* t = _target.get(); t && _isFollow) transform()->position(GetTargetPos(t->position()));
}
