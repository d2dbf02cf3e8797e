#pragma once

#include "engine/ui/layout_group.hpp"

namespace engine {

// Children in cells of `cellSize`, `spacing` apart, filling rows (or columns) from a corner.
class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup> {
  public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };  // which way the cells fill first
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    template <class V>
    void Fields(V& v) {
        v("padding", padding);
        v("childAlignment", childAlignment);
        v("cellSize", cellSize);
        v("spacing", spacing);
        v("startCorner", startCorner);
        v("startAxis", startAxis);
        v("constraint", constraint);
        v("constraintCount", constraintCount);
    }

    float MinSize(RectAxis axis) const override;
    float PreferredSize(RectAxis axis) const override;
    void SetLayout() override;

  private:
    // Columns and rows for `count` children in the rect as it is now.
    void Shape(int count, int& columns, int& rows) const;
    float Extent(RectAxis axis, int cells) const;
};

}  // namespace engine
