#include "platform/ui/Canvas.h"

#include "platform/engine/Quaternion.h"
#include "platform/engine/Screen.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Canvas::Awake() {
    FitScreen();
    EventSystem::Attach();
}

Camera* Canvas::pointerCamera() const {
    if (renderMode_ != RenderMode::WorldSpace) return nullptr;
    if (Camera* own = worldCamera_.get()) return own;
    return Camera::main();
}

void Canvas::FitScreen() {
    if (renderMode_ == RenderMode::WorldSpace) return;
    auto* rt = dynamic_cast<RectTransform*>(transform());
    // A canvas inside another keeps the place its parent gives it.
    if (!rt || dynamic_cast<RectTransform*>(rt->parent())) return;
    const Vector2 size(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    if (rt->sizeDelta() != size || rt->pivot() != Vector2(0.5f, 0.5f) || rt->anchorMin() != rt->anchorMax()) {
        rt->anchorMin({0.5f, 0.5f});
        rt->anchorMax({0.5f, 0.5f});
        rt->pivot({0.5f, 0.5f});
        rt->sizeDelta(size);
    }
    // World space is screen space for an overlay: the pivot stands at the screen's centre, unscaled, unturned.
    const Vector3 centre(size.x * 0.5f, size.y * 0.5f, 0.0f);
    if (rt->position() != centre) rt->position(centre);
    if (rt->parent() == nullptr) {
        if (rt->localScale() != Vector3::one()) rt->localScale(Vector3::one());
        if (rt->localRotation() != Quaternion::identity()) rt->localRotation(Quaternion::identity());
    }
}

}  // namespace platform
