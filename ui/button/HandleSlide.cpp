/*
 * Finds a handle's rect and changes its local x, at once or by a tween that has the rect as its
 * target.
 */
#include "ui/button/HandleSlide.h"

#include "platform/tween/TweenRegistry.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace UI {

platform::RectTransform* HandleSlide::RectOfImage(const platform::WeakRef<platform::Image>& image) {
    return image ? dynamic_cast<platform::RectTransform*>(image->transform()) : nullptr;
}

void HandleSlide::Move(platform::RectTransform* rect, float x, bool instant, float duration) {
    if (rect == nullptr) return;
    // Killed before either branch, since a slide still running would overwrite an x set at once.
    platform::TweenRegistry::Kill(rect, false);
    if (instant) {
        platform::Vector3 p = rect->localPosition();
        p.x = x;
        rect->localPosition(p);
    } else {
        platform::TweenShortcuts::LocalMoveX(rect, x, duration);
    }
}

}  // namespace UI
