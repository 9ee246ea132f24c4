#include "ui/UIRotator.h"

#include "core/Rands.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenRegistry.h"

void UIRotator::OnEnable() {
    platform::Transform* trf = transform();
    platform::TweenRegistry::Kill(static_cast<const platform::Object*>(trf), true);
    // Each turn adds 360 degrees to where the last one ended; a whole turn lands where it began, so every loop
    // runs the same angle from the rotation held at the start.
    const platform::Quaternion base = trf->localRotation();
    const float turn = clockWise ? -360.0f : 360.0f;
    platform::TweenRegistry::To<float>(
        [] { return 0.0f; }, [trf, base](float deg) { trf->localRotation(base * platform::Quaternion::Euler(0, 0, deg)); },
        turn, rotTime)
        .SetEase(platform::Ease::Linear)
        .SetLoops(-1, platform::LoopType::Restart)
        .SetDelay(Rands::Range(0.0f, randomDelay))
        .SetTarget(static_cast<const platform::Object*>(trf));
}

void UIRotator::OnDisable() { platform::TweenRegistry::Kill(static_cast<const platform::Object*>(transform()), true); }
