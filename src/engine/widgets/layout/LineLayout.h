#pragma once

#include "engine/widgets/layout/LayoutGroup.h"

// How a row or column sizes its children along one axis.
enum class ChildSize {
    // They keep their size, unless a LayoutElement asks for one.
    Own,
    // As their content needs, giving way down to their minimum where room is short.
    Preferred,
    // The same, and they share all room that is left.
    Fill,
};

// Boxes one after the other along an axis.
// Use it as a RowLayout or a ColumnLayout.
class LineLayout : public LayoutGroup {
public:
    float spacing = 0;
    ChildSize childWidth = ChildSize::Own;
    ChildSize childHeight = ChildSize::Own;
    // The last child comes first.
    bool reverse = false;

    float PreferredLength(int axis) const override;
    void Describe(Fields& fields) override;

protected:
    explicit LineLayout(int mainAxis) : _mainAxis(mainAxis) {}

    std::vector<Span> Divide(const std::vector<Box*>& children, int axis) const override;

private:
    struct Demand {
        float least = 0;
        float wanted = 0;
        bool grows = false;
    };

    float Gaps(std::size_t children) const;
    Demand DemandOf(const Box& child, int axis) const;
    std::vector<Span> DivideAlong(const std::vector<Demand>& demands) const;

    int _mainAxis;
};

class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(X_AXIS) {}
};

class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(Y_AXIS) {}
};
