/*
 * Lays active children out in equal cells, row by row. ColumnCount supplies the wrapping for both
 * preferredSize and Arrange, so the measured size and the placement follow the same rule.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Rect.h"
#include "platform/ui/RectTransform.h"

namespace platform {

int GridLayoutGroup::ColumnCount() const {
    const int count = static_cast<int>(ActiveChildCount());
    // At least 1, because it is used as a divisor.
    const int fixed = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return fixed;
        case Constraint::FixedRowCount:
            // Rounds up: 7 children in 3 rows give (7 + 2) / 3 = 3 columns.
            return std::max(1, (count + fixed - 1) / fixed);
        case Constraint::Flexible:
            break;
    }
    const RectTransform* own = rect();
    const float inner = (own != nullptr ? own->rect().width : 0.0f) - padding.left - padding.right;
    const float step = cellSize.x + spacing.x;
    // The last column has no gap after it, so one gap is added to the width: 320 wide with cells
    // of 100 and gaps of 10 gives 330 / 110 = 3.
    const int fit = step > 0.0f ? static_cast<int>(std::floor((inner + spacing.x) / step)) : 1;
    return std::max(1, fit);
}

Vector2 GridLayoutGroup::preferredSize() const {
    const int count = static_cast<int>(ActiveChildCount());
    // Columns that would stay empty are not measured. Without children this leaves one column and
    // no rows.
    const int columns = std::min(ColumnCount(), std::max(1, count));
    const int rows = count > 0 ? (count + columns - 1) / columns : 0;
    const auto span = [](int n, float cell, float gap) { return n > 0 ? n * cell + (n - 1) * gap : 0.0f; };
    return {padding.left + span(columns, cellSize.x, spacing.x) + padding.right,
            padding.top + span(rows, cellSize.y, spacing.y) + padding.bottom};
}

void GridLayoutGroup::Arrange() {
    const int columns = ColumnCount();
    const RectTransform* own = rect();
    const Rect area = own != nullptr ? own->rect() : Rect();
    const Transform* holder = transform();
    int index = 0;
    for (size_t i = 0; i < holder->childCount(); ++i) {
        Transform* child = holder->GetChild(i);
        // Skipped before index advances, so an inactive child leaves no hole.
        if (!child->gameObject()->activeSelf()) continue;
        const int column = index % columns;
        const int row = index / columns;
        ++index;
        const Vector2 topLeft(padding.left + column * (cellSize.x + spacing.x),
                              padding.top + row * (cellSize.y + spacing.y));
        if (auto* cell = dynamic_cast<RectTransform*>(child)) {
            cell->sizeDelta(cellSize);
            PlaceAt(*cell, topLeft);
            continue;
        }
        // Converts from the top-left, y-down cell position to the rectangle's y-up space, at the
        // cell's middle; z is kept.
        const Vector3 at = child->localPosition();
        child->localPosition(Vector3(area.x + topLeft.x + cellSize.x * 0.5f,
                                     area.y + area.height - topLeft.y - cellSize.y * 0.5f, at.z));
    }
}

}  // namespace platform
