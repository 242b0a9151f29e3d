#pragma once

#include "engine/widgets/Align.h"
#include "engine/widgets/layout/Layout.h"

// Room kept free inside the edges of a rectangle.
struct Padding {
    float left = 0, bottom = 0, right = 0, top = 0;

    float Along(int axis) const { return axis == X_AXIS ? left + right : bottom + top; }
};

// A layout that places its node's active child boxes, from the left and from the top, and anchors them top left.
// It moves a child only when that child's place changes, so a tween on the child is left alone until then.
class LayoutGroup : public Layout, public Measurable {
public:
    Padding padding;
    Align align = Align::Center;

    // `padding`, `align`. Overrides call their base's.
    void Describe(Fields& fields) override;

protected:
    // A child's stretch of an axis, counted from the left or top edge inside the padding.
    struct Span {
        float start = 0;
        float length = 0;
    };

    // One span for each child.
    virtual std::vector<Span> Divide(const std::vector<Box*>& children, int axis) const = 0;

    std::vector<Box*> Children() const;
    float InnerLength(int axis) const;
    // Where something of that length starts when it is aligned.
    float AlignedStart(float length, int axis) const;

    void Arrange(int axis) final;
    void OnEnable() override;

private:
    struct Place {
        Ref<Box> child;
        float position = 0;
    };

    std::vector<Place> _places[2];
};
