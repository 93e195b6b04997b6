// Places children in a grid of equal cells: `cellSize` each, `spacing` between them, filled
// from `startCorner` along `startAxis` (rows first for Horizontal). The column count comes
// from a fixed column count, from a fixed row count, or (Flexible) from how many cells fit the
// width; the block of cells is aligned in the padded rectangle by childAlignment.
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace Engine {

enum class GridCorner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

template <>
struct EnumNames<GridCorner> {
    static const std::vector<std::pair<GridCorner, const char*>>& Get();
};
template <>
struct EnumNames<GridAxis> {
    static const std::vector<std::pair<GridAxis, const char*>>& Get();
};
template <>
struct EnumNames<GridConstraint> {
    static const std::vector<std::pair<GridConstraint, const char*>>& Get();
};

class GridLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(GridLayoutGroup)
public:
    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing;
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;  // columns or rows for the fixed constraints; at least 1

    void ArrangeChildren(Rect rect) override;
    AxisSizes CalculateAxis(int axis) override;

    static void Register(ComponentRegistry& registry);

private:
    struct CellCounts {
        int columns = 1;
        int rows = 1;
    };
    CellCounts CountCells(int childCount, Rect rect) const;
    int FittingCells(float available, float cell, float gap) const;
    int SafeConstraintCount() const { return constraintCount < 1 ? 1 : constraintCount; }
};

}  // namespace Engine
