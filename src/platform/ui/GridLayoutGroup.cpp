// Grid placement: how many columns and rows, where the block of cells starts and which cell
// each child takes.
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine {
namespace {

// A fixed constraint sets one cell count and CeilDivide derives the other from the number of
// children, while Flexible takes both from the room available through FittingCells. CalculateAxis
// turns counts into the size the grid asks for; ArrangeChildren counts again for the rectangle it
// is given, aligns the block of cells and places each child by its index. For a flexible grid the
// height depends on the width, as CalculateAxis(1) reads the group's current rectangle, so the
// width has to be settled first.
int CeilDivide(int count, int per) { return per <= 0 ? count : (count + per - 1) / per; }

}  // namespace

const std::vector<std::pair<GridCorner, const char*>>& EnumNames<GridCorner>::Get() {
    static const std::vector<std::pair<GridCorner, const char*>> names = {{GridCorner::UpperLeft, "UpperLeft"},
                                                                           {GridCorner::UpperRight, "UpperRight"},
                                                                           {GridCorner::LowerLeft, "LowerLeft"},
                                                                           {GridCorner::LowerRight, "LowerRight"}};
    return names;
}

const std::vector<std::pair<GridAxis, const char*>>& EnumNames<GridAxis>::Get() {
    static const std::vector<std::pair<GridAxis, const char*>> names = {{GridAxis::Horizontal, "Horizontal"},
                                                                         {GridAxis::Vertical, "Vertical"}};
    return names;
}

const std::vector<std::pair<GridConstraint, const char*>>& EnumNames<GridConstraint>::Get() {
    static const std::vector<std::pair<GridConstraint, const char*>> names = {
        {GridConstraint::Flexible, "Flexible"},
        {GridConstraint::FixedColumnCount, "FixedColumnCount"},
        {GridConstraint::FixedRowCount, "FixedRowCount"}};
    return names;
}

int GridLayoutGroup::FittingCells(float available, float cell, float gap) const {
    if (cell + gap <= 0.0f) return INT_MAX;
    // n cells need n - 1 gaps, so one gap is added to the room before dividing by cell plus gap:
    // 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps rounding from
    // losing a cell that fits exactly. One cell is counted even when none fits.
    return std::max(1, static_cast<int>(std::floor((available + gap + 0.001f) / (cell + gap))));
}

GridLayoutGroup::CellCounts GridLayoutGroup::CountCells(int childCount, Rect rect) const {
    switch (constraint) {
    case GridConstraint::FixedColumnCount: {
        const int columns = SafeConstraintCount();
        // A partly filled last row counts as a whole one: 7 children in 3 columns take 3 rows.
        return {columns, CeilDivide(childCount, columns)};
    }
    case GridConstraint::FixedRowCount: {
        const int rows = SafeConstraintCount();
        return {CeilDivide(childCount, rows), rows};
    }
    case GridConstraint::Flexible: break;
    }
    return {FittingCells(rect.width - padding.Horizontal(), cellSize.x, spacing.x),
            FittingCells(rect.height - padding.Vertical(), cellSize.y, spacing.y)};
}

AxisSizes GridLayoutGroup::CalculateAxis(int axis) {
    const int count = static_cast<int>(LayoutChildren().size());
    int minCells = 1;
    int preferredCells = 1;
    if (axis == 0) {
        if (constraint == GridConstraint::FixedColumnCount) {
            minCells = preferredCells = SafeConstraintCount();
        } else if (constraint == GridConstraint::FixedRowCount) {
            minCells = preferredCells = CeilDivide(count, SafeConstraintCount());
        } else {
            // A flexible grid can shrink to one column but prefers a roughly square block: 10
            // children give a root of about 3.16, so 4 columns.
            preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        }
    } else {
        if (constraint == GridConstraint::FixedColumnCount) {
            minCells = CeilDivide(count, SafeConstraintCount());
        } else if (constraint == GridConstraint::FixedRowCount) {
            minCells = SafeConstraintCount();
        } else {
            // The rows follow from the columns that fit the present width: 10 children with 3
            // columns fitting need 4 rows.
            const int columns = FittingCells(GroupRect().width - padding.Horizontal(), cellSize.x, spacing.x);
            minCells = CeilDivide(count, columns);
        }
        preferredCells = minCells;
    }
    const float cell = axis == 0 ? cellSize.x : cellSize.y;
    const float gap = axis == 0 ? spacing.x : spacing.y;
    // Each cell is counted with a gap and the last gap is taken off again: 3 cells of 100 with
    // gaps of 10 and padding of 20 span 20 + 330 - 10 = 340.
    auto span = [&](int cells) { return padding.Along(axis) + (cell + gap) * static_cast<float>(cells) - gap; };
    return {span(minCells), std::max(span(minCells), span(preferredCells)), 0.0f};
}

void GridLayoutGroup::ArrangeChildren(Rect rect) {
    const std::vector<RectTransform*>& children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const CellCounts cells = CountCells(count, rect);
    int perMainAxis = 1;
    int columns = 1;
    int rows = 1;
    if (startAxis == GridAxis::Horizontal) {
        perMainAxis = std::max(1, cells.columns);
        // The block is limited to cells the children can occupy, so alignment ignores empty
        // columns: 2 children with room for 5 columns make a block 2 wide. perMainAxis keeps the
        // 5, as it decides where a row wraps.
        columns = std::clamp(cells.columns, 1, count);
        rows = std::clamp(cells.rows, 1, CeilDivide(count, perMainAxis));
    } else {
        perMainAxis = std::max(1, cells.rows);
        rows = std::clamp(cells.rows, 1, count);
        columns = std::clamp(cells.columns, 1, CeilDivide(count, perMainAxis));
    }
    const float requiredX = static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x;
    const float requiredY = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    const float startX = StartOffset(0, requiredX, rect);
    const float startY = StartOffset(1, requiredY, rect);
    // Relies on the numbers of GridCorner: odd values are the right-hand corners and values from 2
    // up the lower ones, so LowerRight = 3 sets both flags. Renumbering the enum would move the
    // starting corner.
    const bool fromRight = static_cast<int>(startCorner) % 2 == 1;
    const bool fromBottom = static_cast<int>(startCorner) / 2 == 1;

    for (int i = 0; i < count; ++i) {
        // The remainder runs along the start axis and the quotient across it. With 3 cells per
        // line, child 5 takes column 2, row 1 for Horizontal, and column 1, row 2 for Vertical.
        int column = startAxis == GridAxis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int row = startAxis == GridAxis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Positions are still measured from the left, so the index is mirrored within the block:
        // of 3 columns, 0 becomes 2.
        if (fromRight) column = columns - 1 - column;
        if (fromBottom) row = rows - 1 - row;
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 0, startX + (cellSize.x + spacing.x) * static_cast<float>(column), cellSize.x);
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 1, startY + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize.y);
    }
}

void GridLayoutGroup::Register(ComponentRegistry& registry) {
    registry.Register<GridLayoutGroup>([](auto& t) {
        DescribeLayoutGroup(t);
        t.Field("cellSize", &GridLayoutGroup::cellSize)
            .Field("spacing", &GridLayoutGroup::spacing)
            .Field("startCorner", &GridLayoutGroup::startCorner)
            .Field("startAxis", &GridLayoutGroup::startAxis)
            .Field("constraint", &GridLayoutGroup::constraint)
            .Field("constraintCount", &GridLayoutGroup::constraintCount);
    });
}

}  // namespace Engine
