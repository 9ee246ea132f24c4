#pragma once

#include "platform/ui/LayoutGroup.h"

namespace platform {

// Children in cells of cellSize, row by row from the top-left corner, `spacing` between cells. The number of
// columns is constraintCount (FixedColumnCount), follows from constraintCount rows (FixedRowCount), or is as many
// as fit the rectangle's width (Flexible, at least one). A child without a rectangle (a pooled template's root)
// takes a cell too: its origin goes to the cell's middle.
class GridLayoutGroup : public LayoutGroup {
public:
    GridLayoutGroup() { placesPlainChildren_ = true; }

    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    int ColumnCount() const;
    Vector2 preferredSize() const override;

protected:
    void Arrange() override;
};

}  // namespace platform
