/*
 * Measures and places active children side by side at their own sizes; the widths add up and the
 * tallest child sets the height.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace platform {

Vector2 HorizontalLayoutGroup::preferredSize() const {
    const size_t count = ActiveChildCount();
    float width = 0.0f;
    float height = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        const Vector2 size = ActiveChild(i)->rect().size();
        width += size.x;
        height = std::max(height, size.y);
    }
    // Three children of 50 with spacing 10 give 150 + 20. The guard also keeps the unsigned count
    // - 1 from wrapping at zero.
    if (count > 1) width += spacing * static_cast<float>(count - 1);
    return {padding.left + width + padding.right, padding.top + height + padding.bottom};
}

void HorizontalLayoutGroup::Arrange() {
    float x = padding.left;
    for (size_t i = 0; RectTransform* child = ActiveChild(i); ++i) {
        PlaceAt(*child, Vector2(x, padding.top));
        x += child->rect().width + spacing;
    }
}

}  // namespace platform
