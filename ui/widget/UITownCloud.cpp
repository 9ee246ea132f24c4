/*
 * Runs an endless back-and-forth tween on the cloud's horizontal position from enable to disable.
 * The rectangle is set as the tween's target, which is how both methods find the tween to kill.
 */
#include "ui/widget/UITownCloud.h"

#include "core/Rands.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/ui/RectTransform.h"

namespace UI {

void UITownCloud::OnEnable() {
    platform::RectTransform* rect = rt();
    if (rect == nullptr) return;
    // Ends an earlier drift first, so that enabling again does not leave two tweens moving the
    // same rectangle.
    platform::TweenRegistry::Kill(rect, true);
    const float endX = rect->position().x + moveX;
    platform::TweenRegistry::To<float>([rect] { return rect->anchoredPosition().x; },
                                       [rect](float x) {
                                           // The whole position is read and written back with a
                                           // new x, which keeps the current y.
                                           platform::Vector2 at = rect->anchoredPosition();
                                           at.x = x;
                                           rect->anchoredPosition(at);
                                       },
                                       endX, duration)
        .SetLoops(-1, platform::LoopType::Yoyo)
        .SetDelay(Rands::Range(0.0f, randomDelay))
        .SetTarget(rect);
}

void UITownCloud::OnDisable() {
    if (platform::RectTransform* rect = rt()) platform::TweenRegistry::Kill(rect, true);
}

}  // namespace UI
