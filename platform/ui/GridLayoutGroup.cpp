#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace platform {

int GridLayoutGroup::ColumnCount() const {
    const int count = static_cast<int>(ActiveChildCount());
    const int fixed = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return fixed;
        case Constraint::FixedRowCount:
            return std::max(1, (count + fixed - 1) / fixed);
        case Constraint::Flexible:
            break;
    }
    const RectTransform* own = rect();
    const float inner = (own != nullptr ? own->rect().width : 0.0f) - padding.left - padding.right;
    const float step = cellSize.x + spacing.x;
    const int fit = step > 0.0f ? static_cast<int>(std::floor((inner + spacing.x) / step)) : 1;
    return std::max(1, fit);
}

Vector2 GridLayoutGroup::preferredSize() const {
    const int count = static_cast<int>(ActiveChildCount());
    const int columns = std::min(ColumnCount(), std::max(1, count));
    const int rows = count > 0 ? (count + columns - 1) / columns : 0;
    const auto span = [](int n, float cell, float gap) { return n > 0 ? n * cell + (n - 1) * gap : 0.0f; };
    return {padding.left + span(columns, cellSize.x, spacing.x) + padding.right,
            padding.top + span(rows, cellSize.y, spacing.y) + padding.bottom};
}

void GridLayoutGroup::Arrange() {
    const int columns = ColumnCount();
    for (size_t i = 0; RectTransform* child = ActiveChild(i); ++i) {
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        child->sizeDelta(cellSize);
        PlaceAt(*child, Vector2(padding.left + column * (cellSize.x + spacing.x),
                                padding.top + row * (cellSize.y + spacing.y)));
    }
}

}  // namespace platform
