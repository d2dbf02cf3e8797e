/*
 * Measures and places children in a grid of equal cells. Shape decides the columns and rows from
 * the constraint or the rect's present size, and Extent turns a cell count into a length with
 * padding. The size queries and SetLayout share both, so measuring and placing follow the same
 * arithmetic. SetLayout aligns the whole block of cells first, then gives every child its cell.
 */
#include "engine/ui/grid_layout_group.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

// Has one gap fewer than cells: 3 cells of 100 with spacing 10 and no padding take 320. Zero cells
// leave just the padding.
float GridLayoutGroup::Extent(RectAxis axis, int cells) const {
    const bool h = axis == RectAxis::Horizontal;
    return PaddingOn(axis) + static_cast<float>(cells) * (h ? cellSize.x : cellSize.y) +
           static_cast<float>(std::max(cells - 1, 0)) * (h ? spacing.x : spacing.y);
}

void GridLayoutGroup::Shape(int count, int& columns, int& rows) const {
    const int fixed = std::max(constraintCount, 1);
    if (constraint == Constraint::FixedColumnCount) {
        columns = fixed;
        // Rounds up, so 7 children in 3 columns make 3 rows.
        rows = (count + columns - 1) / columns;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = fixed;
        columns = (count + rows - 1) / rows;
    } else {
        const Vector2 size = rect().size();
        if (startAxis == Axis::Horizontal) {
            // One extra spacing is added because the last cell needs no gap after it. A width of
            // 320 with cells of 100 and spacing 10 gives 330 / 110 = 3 columns; the small extra
            // keeps float rounding from turning an exact fit into 2.
            const float room = size.x - PaddingOn(RectAxis::Horizontal) + spacing.x + 0.001f;
            columns = std::max(1, static_cast<int>(std::floor(room / (cellSize.x + spacing.x))));
            rows = (count + columns - 1) / columns;
        } else {
            const float room = size.y - PaddingOn(RectAxis::Vertical) + spacing.y + 0.001f;
            rows = std::max(1, static_cast<int>(std::floor(room / (cellSize.y + spacing.y))));
            columns = (count + rows - 1) / rows;
        }
    }
    // No children would round to 0 lines; callers may divide by these counts and test for an empty
    // group themselves.
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
}

float GridLayoutGroup::MinSize(RectAxis axis) const {
    const int count = static_cast<int>(LayoutChildren().size());
    if (axis == RectAxis::Horizontal) {
        if (constraint == Constraint::FixedColumnCount) return Extent(axis, constraintCount);
        if (constraint == Constraint::FixedRowCount)
            return Extent(
                axis, (count + std::max(constraintCount, 1) - 1) / std::max(constraintCount, 1));
        // A flexible grid can wrap down to a single column, so one cell is its least width.
        return Extent(axis, count > 0 ? 1 : 0);
    }
    // In a flexible grid filling rows, the row count follows the present width, so the width must
    // be set before the height is asked for.
    int columns = 1, rows = 1;
    Shape(count, columns, rows);
    return Extent(axis, count > 0 ? rows : 0);
}

float GridLayoutGroup::PreferredSize(RectAxis axis) const {
    const int count = static_cast<int>(LayoutChildren().size());
    // Aims at a roughly square grid without reading the present width: 7 children ask for 3
    // columns.
    if (axis == RectAxis::Horizontal && constraint == Constraint::Flexible)
        return Extent(axis, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
    int columns = 1, rows = 1;
    Shape(count, columns, rows);
    return Extent(axis, count > 0 ? (axis == RectAxis::Horizontal ? columns : rows) : 0);
}

void GridLayoutGroup::SetLayout() {
    const auto children = LayoutChildren();
    if (children.empty()) return;
    const int count = static_cast<int>(children.size());
    int columns = 1, rows = 1;
    Shape(count, columns, rows);
    // When the children do not fill the first line, only the cells in use count, so 2 children
    // with room for 5 are aligned as a block of 2.
    const int usedColumns = startAxis == Axis::Horizontal ? std::min(columns, count) : columns;
    const int usedRows = startAxis == Axis::Vertical ? std::min(rows, count) : rows;
    const Vector2 size = rect().size();
    const float blockW =
        Extent(RectAxis::Horizontal, usedColumns) - PaddingOn(RectAxis::Horizontal);
    const float blockH = Extent(RectAxis::Vertical, usedRows) - PaddingOn(RectAxis::Vertical);
    const float startX =
        static_cast<float>(padding.left) +
        (size.x - PaddingOn(RectAxis::Horizontal) - blockW) * AlignmentOn(RectAxis::Horizontal);
    const float startY =
        static_cast<float>(padding.top) +
        (size.y - PaddingOn(RectAxis::Vertical) - blockH) * AlignmentOn(RectAxis::Vertical);
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        int column = startAxis == Axis::Horizontal ? i % columns : i / rows;
        int row = startAxis == Axis::Horizontal ? i / columns : i % rows;
        // Mirrors within the used block: with 3 columns, child 3 falls in column 0 of row 1 and
        // moves to column 2.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        PlaceChild(*children[static_cast<std::size_t>(i)], RectAxis::Horizontal,
                   startX + static_cast<float>(column) * (cellSize.x + spacing.x), cellSize.x);
        PlaceChild(*children[static_cast<std::size_t>(i)], RectAxis::Vertical,
                   startY + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.y);
    }
}

}  // namespace engine
