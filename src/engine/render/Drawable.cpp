/*
 * Leaves pixel size to the node's draw context and its fields to `_sorting`.
 */
#include "engine/render/Drawable.h"

#include "engine/render/DrawContext.h"

float Drawable::PixelSize() const
{
    return DrawContext::Of(GetNode()).PixelSize();
}

void Drawable::Describe(Fields& fields)
{
    _sorting.Describe(fields);
}
