/*
 * Stores the two ends of a line and, on DrawLine, sizes, centres and turns its rect to span them.
 * SetPoints alone moves nothing.
 */
#include "ui/progression/UIWorldMapDrawer.h"

#include <cmath>

#include "platform/engine/Quaternion.h"
#include "platform/ui/RectTransform.h"

namespace {
constexpr float RAD_TO_DEG = 57.29578f;
}

void UIWorldMapDrawer::SetPoints(platform::RectTransform* start, platform::RectTransform* end) {
    pt1 = start;
    pt2 = end;
}

void UIWorldMapDrawer::DrawLine() {
    platform::RectTransform* self = rt.get();
    const platform::RectTransform* a = pt1.get();
    const platform::RectTransform* b = pt2.get();
    // With an end or the rect missing, the line keeps its present layout.
    if (self == nullptr || a == nullptr || b == nullptr) return;
    const platform::Vector2 from = a->anchoredPosition();
    const platform::Vector2 to = b->anchoredPosition();
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    // From (0, 0) to (30, 40) the height becomes 50, the centre (15, 20) and the turn about 53.1 -
    // 90 = -36.9 degrees. Positions are used unconverted, so line and points need a common anchor
    // frame.
    self->sizeDelta({width, std::sqrt(dx * dx + dy * dy)});
    self->anchoredPosition({(from.x + to.x) / 2.0f, (from.y + to.y) / 2.0f});
    // The line's length runs along its height, so it turns a quarter less than the way between the points.
    self->localRotation(platform::Quaternion::Euler(0.0f, 0.0f, std::atan2(dy, dx) * RAD_TO_DEG - 90.0f));
}

float UIWorldMapDrawer::GetAngle(platform::Vector2 start, platform::Vector2 end) {
    return std::atan2(end.y - start.y, end.x - start.x) * RAD_TO_DEG;
}
