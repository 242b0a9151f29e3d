#pragma once

#include "engine/widgets/layout/Layout.h"

#include <optional>

// Sizes its box, around the pivot, to the text, row, column or grid on the same node.
// It makes a bubble as wide as its words and a scroll view's content as long as its items.
class Fitter : public Layout {
public:
    bool width = false;
    bool height = false;
    // A length of 0 sets no limit.
    Vec2 maxSize{0};

    // Nothing along an axis that it leaves alone.
    std::optional<float> FittedLength(int axis) const;

    void Describe(Fields& fields) override;

protected:
    void Arrange(int axis) override;
    bool SizesOwnBox() const override { return true; }
};
