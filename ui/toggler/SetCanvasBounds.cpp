/*
 * Turns the screen's safe area into anchor fractions for a panel. Refresh does the work from the
 * current screen size, pulling each edge part of the way in and then clamping to the margin; Start
 * and Reset merely decide when it runs. A later change of screen or safe area needs another
 * Refresh call.
 */
#include "ui/toggler/SetCanvasBounds.h"

#include <algorithm>

#include "platform/engine/Screen.h"
#include "platform/ui/RectTransform.h"

namespace UI {

void SetCanvasBounds::Start() {
    if (panel) Refresh();
}

void SetCanvasBounds::Reset() {
    // The cast gives null when the transform is not a RectTransform, and Refresh then writes no
    // anchors.
    panel = dynamic_cast<platform::RectTransform*>(transform());
    Refresh();
}

void SetCanvasBounds::CalcRectToAnchor(const platform::Rect& area, platform::Vector2& anchorMin,
                                       platform::Vector2& anchorMax) {
    const auto w = static_cast<float>(platform::Screen::width());
    const auto h = static_cast<float>(platform::Screen::height());
    anchorMin = {area.x / w, area.y / h};
    anchorMax = {(area.x + area.width) / w, (area.y + area.height) / h};
}

void SetCanvasBounds::Refresh() {
    const auto w = static_cast<float>(platform::Screen::width());
    const auto h = static_cast<float>(platform::Screen::height());
    const platform::Rect full(0.0f, 0.0f, w, h);
    const platform::Rect safe = platform::Screen::safeArea();
    platform::Vector2 anchorMin = minAnchorMargin;
    // The margin is mirrored for the far edges: 0.05 keeps the anchors between 0.05 and 0.95.
    const platform::Vector2 defaultMax{1.0f - minAnchorMargin.x, 1.0f - minAnchorMargin.y};
    platform::Vector2 anchorMax = defaultMax;
    if (!(safe == full)) {
        const float xMin = safe.x * ADJUST_LEFT;
        const float yMin = safe.y * ADJUST_BOTTOM;
        // The far edges move inward from the screen size. With a height of 2000 and a safe area
        // from 100 to 1900, yMin is 80 and yMax is 2000 - 100 * 0.8 = 1920, giving anchors 0.04
        // and 0.96.
        const float xMax = w + (safe.x + safe.width - w) * ADJUST_RIGHT;
        const float yMax = h + (safe.y + safe.height - h) * ADJUST_TOP;
        CalcRectToAnchor(platform::Rect(xMin, yMin, xMax - xMin, yMax - yMin), anchorMin, anchorMax);
        anchorMin = {std::max(anchorMin.x, minAnchorMargin.x), std::max(anchorMin.y, minAnchorMargin.y)};
        anchorMax = {std::min(anchorMax.x, defaultMax.x), std::min(anchorMax.y, defaultMax.y)};
    }
    if (platform::RectTransform* rect = panel.get()) {
        rect->anchorMin(anchorMin);
        rect->anchorMax(anchorMax);
    }
}

}  // namespace UI
