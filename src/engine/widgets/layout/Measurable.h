#pragma once

constexpr int X_AXIS = 0;
constexpr int Y_AXIS = 1;

// A component that knows how much room its content needs: a text, a row, a column or a grid.
// Widths are settled first, so a height may depend on the width that the box has by then.
class Measurable {
public:
    virtual float PreferredLength(int axis) const = 0;

protected:
    ~Measurable() = default;
};
