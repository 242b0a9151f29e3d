/*
 * Narrows drawing to the world bounds of a box, and adds a drawn shape where those bounds are not
 * exact.
 */
#include "engine/widgets/Clip.h"

#include "engine/content/Fields.h"
#include "engine/render/Painter.h"
#include "engine/widgets/Image.h"

#include <cmath>

namespace {

bool IsUpright(const Affine& transform)
{
    constexpr float MAX_SLOPE = 1e-3f;
    // A box turned by 180 degrees still counts as upright; one turned by 90 does not.
    return std::abs(transform.xAxis.y) <= MAX_SLOPE * std::abs(transform.xAxis.x);
}

} // namespace

bool Clip::Contains(Vec2 worldPoint) const
{
    const Box& box = GetBox();
    // A box scaled to nothing has no inverse to bring the point into local space.
    return box.ToWorld().Determinant() != 0 && box.LocalRect().Contains(box.ToLocal(worldPoint));
}

Rect Clip::WorldBounds() const
{
    return GetNode().ToWorld().Bounds(GetBox().LocalRect());
}

void Clip::Apply(DrawContext& context) const
{
    context.ClipTo(WorldBounds());
    // The bounds of a tilted box are larger than the box, so it needs the shape too.
    if (mode == ClipMode::Image || !IsUpright(GetNode().ToWorld()))
        context.clipShape = this;
}

void Clip::Describe(Fields& fields)
{
    fields("mode", mode);
}

void Clip::DrawShape(Painter& painter) const
{
    const Ref<Image> image = GetNode().Get<Image>();
    if (mode == ClipMode::Image && image)
        image->DrawIn(painter, Color::White());
    else
        painter.Fill(GetBox().LocalRect(), Color::White());
}
