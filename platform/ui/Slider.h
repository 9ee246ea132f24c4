#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class RectTransform;

// A bar with a value between a minimum and a maximum (a loading bar, a volume control). The value is kept in
// range (and whole when asked); the fill rectangle's right anchor follows the normalised value, so the bar shows
// it. A change of the value calls the change list; setting the same value again does not.
class Slider : public Component {
public:
    Slider() : Component(false) {}

    float minValue() const { return minValue_; }
    void minValue(float value);
    float maxValue() const { return maxValue_; }
    void maxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void wholeNumbers(bool value);
    bool interactable() const { return interactable_; }
    void interactable(bool value) { interactable_ = value; }

    float value() const { return value_; }
    void value(float v) { Set(v, true); }
    // The same without calling the change list.
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // 0 at the minimum, 1 at the maximum; 0 when the two are equal.
    float normalizedValue() const;
    void normalizedValue(float v);

    RectTransform* fillRect() const { return fillRect_.get(); }
    void fillRect(RectTransform* value);

    UIEvent& onValueChanged() { return onValueChanged_; }

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateVisuals();

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    bool interactable_ = true;
    WeakRef<RectTransform> fillRect_;
    UIEvent onValueChanged_;
};

}  // namespace platform
