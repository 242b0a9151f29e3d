/*
 * Tests touches in the box's local space, so padding scales and turns with the box: 10 a side
 * makes a width of 100 answer over 120.
 */
#include "engine/widgets/Graphic.h"

#include "engine/content/Fields.h"

bool Graphic::Contains(Vec2 worldPoint) const
{
    const Box& box = GetBox();
    const Rect rect = box.LocalRect();
    return box.ToWorld().Determinant() != 0 &&
           Rect{rect.min - _touchPadding, rect.max + _touchPadding}.Contains(box.ToLocal(worldPoint));
}

void Graphic::Describe(Fields& fields)
{
    Tinted::Describe(fields);
    fields("takesTouches", _takesTouches)("touchPadding", _touchPadding);
}
