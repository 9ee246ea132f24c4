/*
 * Measures and places a column of active children; both methods advance by height plus spacing, so
 * they must change together.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace platform {

Vector2 VerticalLayoutGroup::preferredSize() const {
    const size_t count = ActiveChildCount();
    float width = 0.0f;
    float height = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        const Vector2 size = ActiveChild(i)->rect().size();
        height += size.y;
        width = std::max(width, size.x);
    }
    // Gaps lie only between children: three of height 20 with spacing 5 need 60 + 10 = 70 before
    // padding.
    if (count > 1) height += spacing * static_cast<float>(count - 1);
    return {padding.left + width + padding.right, padding.top + height + padding.bottom};
}

void VerticalLayoutGroup::Arrange() {
    float y = padding.top;
    for (size_t i = 0; RectTransform* child = ActiveChild(i); ++i) {
        PlaceAt(*child, Vector2(padding.left, y));
        y += child->rect().height + spacing;
    }
}

}  // namespace platform
