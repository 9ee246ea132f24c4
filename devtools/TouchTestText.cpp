/*
 * Animates a marker from the position it was given, then destroys its object. Start fixes the
 * origin and the drift, and Update computes scale and position from them by elapsed time.
 */
#include "devtools/TouchTestText.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"

namespace {
platform::RectTransform* Rect(platform::Component& c) { return dynamic_cast<platform::RectTransform*>(c.transform()); }
}  // namespace

void TouchTestText::Start() {
    if (platform::RectTransform* rt = Rect(*this)) from = rt->anchoredPosition();
    drift = {static_cast<float>(platform::Random::Range(-100, 100)), 100.0f};
}

void TouchTestText::Update() {
    elapsed += platform::Time::deltaTime();
    // Capped at 1 so the scale never turns negative. At 0.3 s t is 0.5: half size, 50 up, half the
    // sideways drift.
    const float t = std::min(1.0f, elapsed / DURATION);
    if (platform::RectTransform* rt = Rect(*this)) {
        rt->localScale({1.0f - t, 1.0f - t, 1.0f - t});
        rt->anchoredPosition({from.x + drift.x * t, from.y + drift.y * t});
    }
    if (t >= 1.0f) platform::Object::Destroy(gameObject());
}
