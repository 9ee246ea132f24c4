/*
 * Loops a scale tween on the object's transform while enabled and puts back the scale recorded in
 * Awake when disabled. That reset matters because OnEnable multiplies the current scale: without
 * it, 1.1 could grow to 1.21 on the next enable.
 */
#include "ui/ImageScaler.h"

#include "core/Rands.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/tween/TweenShortcuts.h"

void ImageScaler::Awake() { restScale_ = transform()->localScale(); }

void ImageScaler::OnEnable() {
    platform::Transform* trf = transform();
    platform::TweenRegistry::Kill(static_cast<const platform::Object*>(trf), false);
    platform::TweenShortcuts::Scale(trf, trf->localScale() * scaleEndValue, duration)
        .SetLoops(-1, platform::LoopType::Yoyo)
        .SetDelay(Rands::Range(0.0f, randomStartDelay));
}

void ImageScaler::OnDisable() {
    // Killed first, so the tween cannot write over the restored scale.
    platform::TweenRegistry::Kill(static_cast<const platform::Object*>(transform()), false);
    transform()->localScale(restScale_);
}
