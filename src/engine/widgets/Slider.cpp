/*
 * Turns a value into a fill amount and a handle position, and a point's place across the handle's
 * parent back into a value.
 */
#include "engine/widgets/Slider.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"

void Slider::Describe(Fields& fields)
{
    Track::Describe(fields);
    fields("fill", fill)("handle", handle);
}

void Slider::ShowValue() const
{
    if (fill)
        fill->SetFill(Value());
    if (handle)
        handle->SetAnchors({Value(), handle->AnchorMin().y}, {Value(), handle->AnchorMax().y});
}

float Slider::ValueAt(Vec2 point) const
{
    return FractionOf(handle ? *handle->ParentBox() : GetBox(), point).x;
}
