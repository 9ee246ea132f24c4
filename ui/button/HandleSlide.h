#pragma once

#include "platform/engine/WeakRef.h"

namespace platform {
class Image;
class RectTransform;
}  // namespace platform

namespace UI {

// The sliding switches' handle: where it lies and how it moves to a side.
struct HandleSlide {
    static platform::RectTransform* RectOfImage(const platform::WeakRef<platform::Image>& image);
    // At once, or slid there over the duration; y and z stay. A slide still running is killed first.
    static void Move(platform::RectTransform* rect, float x, bool instant, float duration);
};

}  // namespace UI
