/*
 * Derives the mask's world rectangle from the corners of its rect transform and tests points
 * against it, edges included.
 */
#include "platform/ui/RectMask2D.h"

#include "platform/ui/RectTransform.h"

namespace platform {

Rect RectMask2D::clipRect() const {
    const auto* rect = dynamic_cast<const RectTransform*>(transform());
    if (rect == nullptr) return {};
    const auto corners = rect->GetWorldCorners();
    // Spans corner 0 (bottom left) to corner 2 (top right).
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

bool RectMask2D::IsVisible(float x, float y) const {
    const Rect r = clipRect();
    return x >= r.x && y >= r.y && x <= r.x + r.width && y <= r.y + r.height;
}

}  // namespace platform
