/*
 * Looks up the component's rectangle on first use and again whenever the weak reference is empty;
 * a transform of another type gives null.
 */
#include "ui/widget/UIRectComponent.h"

#include "platform/ui/RectTransform.h"

namespace UI {

platform::RectTransform* UIRectComponent::rt() {
    if (!_rt) _rt = dynamic_cast<platform::RectTransform*>(transform());
    return _rt.get();
}

}  // namespace UI
