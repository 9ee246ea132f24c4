/*
 * Tweens the transform's local y back and forth without end between its value at the start and
 * endValue, from enabling to disabling.
 */
#include "ui/button/YoYo.h"

#include "platform/engine/Transform.h"
#include "platform/tween/TweenRegistry.h"

void YoYo::Awake() { _ctrf = transform(); }

void YoYo::OnEnable() {
    platform::Transform* moving = _ctrf.get();
    if (moving == nullptr) return;
    platform::TweenRegistry::Kill(moving, true);
    // The lambdas hold a raw pointer, so the tween must not outlive the transform. SetTarget names
    // the transform so that the Kill calls find this tween.
    platform::TweenRegistry::To<float>([moving] { return moving->localPosition().y; },
                                       [moving](float y) {
                                           // The position is read afresh and y alone replaced, so
                                           // other code may move x and z meanwhile.
                                           platform::Vector3 at = moving->localPosition();
                                           at.y = y;
                                           moving->localPosition(at);
                                       },
                                       endValue, duration)
        .SetEase(ease)
        .SetLoops(-1, platform::LoopType::Yoyo)
        .SetDelay(startDelay)
        .SetTarget(moving);
}

void YoYo::OnDisable() {
    if (platform::Transform* moving = _ctrf.get()) platform::TweenRegistry::Kill(moving, true);
}
