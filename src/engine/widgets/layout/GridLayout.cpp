/*
 * Places children in equal cells, row by row, working out each axis separately. Without a set
 * number of columns, the row count follows from the current inner width, so the width must be
 * settled before the height is asked for.
 */
#include "engine/widgets/layout/GridLayout.h"

#include "engine/content/Fields.h"

#include <algorithm>

float GridLayout::PreferredLength(int axis) const
{
    const int cells = static_cast<int>(Children().size());
    // Without a set number of columns, the width that it has now must not decide the width that it asks for.
    const int count = axis == X_AXIS && columns <= 0 ? cells : CountAlong(axis, cells);
    return LengthOf(count, axis) + padding.Along(axis);
}

void GridLayout::Describe(Fields& fields)
{
    LayoutGroup::Describe(fields);
    fields("cellSize", cellSize)("spacing", spacing)("columns", columns)("alignLastRow", alignLastRow);
}

std::vector<LayoutGroup::Span> GridLayout::Divide(const std::vector<Box*>& children, int axis) const
{
    const int cells = static_cast<int>(children.size());
    const int perRow = ColumnCount();
    std::vector<Span> spans;
    spans.reserve(children.size());
    for (int cell = 0; cell < cells; ++cell) {
        const int row = cell / perRow;
        // With 7 cells in rows of 3, the last row counts 7 - 6 = 1 cell and is aligned as such;
        // full rows still count 3.
        const int count = CountAlong(axis, axis == X_AXIS && alignLastRow ? cells - row * perRow : cells);
        const float offset = static_cast<float>(axis == X_AXIS ? cell % perRow : row) * (cellSize + spacing)[axis];
        spans.push_back({AlignedStart(LengthOf(count, axis), axis) + offset, cellSize[axis]});
    }
    return spans;
}

int GridLayout::ColumnCount() const
{
    constexpr float TOLERANCE = 0.01f;
    if (columns > 0)
        return columns;
    const float pitch = std::max(cellSize.x + spacing.x, 1.f);
    // Adding one spacing makes up for the gap missing after the last cell: 320 wide, with cells of
    // 100 and spacing 10, gives 330 / 110 = 3. The tolerance keeps rounding from losing a column
    // that just fits.
    return std::max(1, static_cast<int>((InnerLength(X_AXIS) + spacing.x + TOLERANCE) / pitch));
}

int GridLayout::CountAlong(int axis, int cells) const
{
    const int perRow = ColumnCount();
    // Rows are rounded up: 7 cells in rows of 3 make (7 + 2) / 3 = 3.
    return axis == X_AXIS ? std::min(perRow, cells) : (cells + perRow - 1) / perRow;
}

float GridLayout::LengthOf(int count, int axis) const
{
    // An empty grid has length 0, not a negative spacing.
    return count > 0 ? static_cast<float>(count) * (cellSize + spacing)[axis] - spacing[axis] : 0;
}
