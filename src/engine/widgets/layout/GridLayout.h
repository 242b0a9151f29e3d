#pragma once

#include "engine/widgets/layout/LayoutGroup.h"

// Boxes in cells of one size, filled row by row from the top left.
// A last row that is not full starts at the left, unless `alignLastRow` is on.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    // At 0, as many as fit.
    int columns = 0;
    bool alignLastRow = false;

    float PreferredLength(int axis) const override;
    void Describe(Fields& fields) override;

protected:
    std::vector<Span> Divide(const std::vector<Box*>& children, int axis) const override;

private:
    int ColumnCount() const;
    int CountAlong(int axis, int cells) const;
    float LengthOf(int count, int axis) const;
};
