/*
 * Keeps a value inside its range and shows it through the fill rectangle's right anchor. Setters
 * of the value and of its limits go through Set, which clamps, redraws and then notifies, so a
 * listener sees the bar already updated.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Slider::minValue(float value) {
    minValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::maxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::wholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
}

float Slider::Clamp(float v) const {
    // The limits may be given in reverse order, while std::clamp needs low not above high. NaN
    // would pass through the clamp, so it becomes the low end.
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    if (std::isnan(v)) v = low;
    v = std::clamp(v, low, high);
    return wholeNumbers_ ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    if (minValue_ == maxValue_) return 0.0f;
    // Works for reversed limits too: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::normalizedValue(float v) { value(minValue_ + (maxValue_ - minValue_) * std::clamp(v, 0.0f, 1.0f)); }

void Slider::fillRect(RectTransform* value) {
    fillRect_ = WeakRef<RectTransform>(value);
    UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
    const float next = Clamp(v);
    // Compared after clamping, so setting 5 on a 0..1 slider already at 1 notifies nobody.
    const bool changed = next != value_;
    value_ = next;
    UpdateVisuals();
    if (changed && notify) onValueChanged_.Invoke(gameObject() != nullptr ? gameObject()->name().c_str() : "");
}

void Slider::UpdateVisuals() {
    RectTransform* fill = fillRect_.get();
    if (fill == nullptr) return;
    Vector2 max = fill->anchorMax();
    max.x = normalizedValue();
    fill->anchorMax(max);
}

}  // namespace platform
