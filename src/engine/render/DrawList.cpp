/*
 * Collects quads in target space, then sorts and masks them one camera pass at a time. `Clear`
 * starts a frame, `BeginPass` fixes the mapping from world to target, and `Add` files a quad among
 * the seen ones or under the open shape. Shapes, masks and stencils refer to one another by index,
 * and these indices hold until the next `Clear`. Masks wait for `EndPass`, so they may be added
 * after the quads they cover.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Rects.h"

#include <algorithm>
#include <tuple>

void DrawList::Clear(Vec2 targetSize)
{
    _target = {Vec2(0), targetSize};
    _quads.clear();
    _shapeQuads.clear();
    _shapes.clear();
    _stencils.clear();
    _stencilShapes.clear();
}

void DrawList::BeginPass(const Rect& view)
{
    const Vec2 scale = _target.Size() / view.Size();
    // A view from (-4, -3) to (4, 3) on an 800 by 600 target gives scale 100 and offset (400,
    // 300), so the world's origin lands in the middle.
    _worldToTarget = {{scale.x, 0}, {0, scale.y}, -view.min * scale};
    _passStart = _quads.size();
    _clipShape = NO_SHAPE;
    _masks.clear();
}

void DrawList::EndPass()
{
    const std::span<Quad> pass = std::span(_quads).subspan(_passStart);
    // The sort is not stable by itself; `sequence` keeps quads of equal sorting in the order they
    // were added.
    std::ranges::sort(pass, {}, [](const Quad& quad) { return std::tie(quad.sorting, quad.sequence); });
    for (Quad& quad : pass)
        if (quad.masking != Masking::None)
            ApplyMasks(quad);
}

void DrawList::Add(Quad quad, const Rect& solid, const DrawContext& context)
{
    // A cut may take away some of the solid part, so a cut quad claims none.
    quad.Fit(_target, quad.cut ? Rect() : solid);
    if (context.clip)
        quad.ClipTo({_worldToTarget.Point(context.clip->min), _worldToTarget.Point(context.clip->max)});
    quad.sequence = static_cast<int>(_quads.size());
    quad.maskScope = context.maskScope;

    if (_clipShape != NO_SHAPE)
        Restrict(quad, {&_clipShape, 1});
    if (!Rects::IsEmpty(quad.visible))
        (_inShape ? _shapeQuads : _quads).push_back(quad);
}

void DrawList::BeginShape(float cutoff)
{
    // Shapes do not nest: `EndShape` closes the newest, and an outer one would keep a count of
    // zero.
    _shapes.push_back({.firstQuad = static_cast<int>(_shapeQuads.size()), .cutoff = cutoff});
    _inShape = true;
}

int DrawList::EndShape()
{
    _inShape = false;
    Shape& shape = _shapes.back();
    shape.quadCount = static_cast<int>(_shapeQuads.size()) - shape.firstQuad;
    for (const Quad& quad : QuadsOf(shape))
        shape.bounds = Rects::Around(shape.bounds, quad.visible);
    return static_cast<int>(_shapes.size()) - 1;
}

void DrawList::AddMask(int shape, const Component* scope, SortKey back, SortKey front)
{
    _masks.push_back({shape, scope, back, front});
}

std::span<const int> DrawList::ShapesOf(int stencil) const
{
    // The span points into `_stencilShapes`, so it ends when `StencilOf` adds a stencil.
    return std::span(_stencilShapes).subspan(_stencils[stencil].firstShape, _stencils[stencil].shapeCount);
}

std::span<const Quad> DrawList::QuadsOf(const Shape& shape) const
{
    return std::span(_shapeQuads).subspan(shape.firstQuad, shape.quadCount);
}

void DrawList::ApplyMasks(Quad& quad)
{
    _covering.clear();
    for (const Mask& mask : _masks)
        if (mask.scope == quad.maskScope && mask.back <= quad.sorting && quad.sorting <= mask.front &&
            Rects::Overlap(_shapes[mask.shape].bounds, quad.visible))
            _covering.push_back(mask.shape);

    // Inside, several masks let through their union. Outside, a quad that no mask touches is drawn
    // as if unmasked.
    if (quad.masking == Masking::Inside)
        Restrict(quad, _covering);
    else if (_covering.empty())
        quad.masking = Masking::None;
    else
        quad.stencil = StencilOf(_covering);
}

// Leaves what is inside the shapes. Where a rectangle says it all, no stencil is needed.
void DrawList::Restrict(Quad& quad, std::span<const int> shapes)
{
    Rect bounds;
    for (const int shape : shapes)
        bounds = Rects::Around(bounds, _shapes[shape].bounds);
    quad.ClipTo(bounds);
    if (Rects::IsEmpty(quad.visible))
        return;

    // One part must cover all that is left. Along one axis, a quad from 5 to 20 under a solid part
    // from 0 to 10 is clipped to 5 to 10 and needs no stencil; two parts that cover it only
    // together still take one.
    for (const int shape : shapes)
        for (const Quad& part : QuadsOf(_shapes[shape]))
            if (Rects::Covers(Rects::Common(part.solid, part.visible), quad.visible))
                return;
    quad.stencil = StencilOf(shapes);
}

int DrawList::StencilOf(std::span<const int> shapes)
{
    const int count = static_cast<int>(_stencils.size());
    // Equal lists share a stencil, but their order counts: {1, 2} does not match {2, 1}. `shapes`
    // must not point into `_stencilShapes`, which may move as it grows.
    for (int stencil = count - 1; stencil >= 0; --stencil)
        if (std::ranges::equal(ShapesOf(stencil), shapes))
            return stencil;

    _stencils.push_back({static_cast<int>(_stencilShapes.size()), static_cast<int>(shapes.size())});
    _stencilShapes.insert(_stencilShapes.end(), shapes.begin(), shapes.end());
    return count;
}
