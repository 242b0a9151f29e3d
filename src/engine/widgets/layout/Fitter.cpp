/*
 * Sets the box, one axis at a time, to the length that its node's content asks for, within the
 * limit.
 */
#include "engine/widgets/layout/Fitter.h"

#include "engine/content/Fields.h"
#include "engine/widgets/layout/LayoutElement.h"

std::optional<float> Fitter::FittedLength(int axis) const
{
    if (!IsEnabled() || !(axis == X_AXIS ? width : height))
        return std::nullopt;
    const std::optional<float> wanted = LayoutElement::WantedLength(GetNode(), axis);
    // With 500 wanted, a maximum of 300 gives 300, and one of 0 leaves 500.
    return wanted && maxSize[axis] > 0 ? std::min(*wanted, maxSize[axis]) : wanted;
}

void Fitter::Describe(Fields& fields)
{
    fields("width", width)("height", height)("maxSize", maxSize);
}

void Fitter::Arrange(int axis)
{
    if (const std::optional<float> length = FittedLength(axis))
        SetLength(GetBox(), axis, *length);
}
