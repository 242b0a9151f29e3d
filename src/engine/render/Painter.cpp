/*
 * Turns sprites, textures and plain rectangles into quads for the draw list. Sprites pass through
 * `DrawRegion`, which leaves out trimmed space and finds the matching texture pixels; fills and
 * bare textures go straight to `Add`. There the current transform, sorting, masking and cut are
 * copied into the quad, so a change of state affects later calls alone. The mapping to the target
 * is taken on construction, so the list's pass must have begun by then.
 */
#include "engine/render/Painter.h"

#include "engine/render/DrawList.h"
#include "engine/render/Rects.h"

#include <algorithm>
#include <array>

namespace {

// Each tile is a quad of its own; a fill that needs more than this draws nothing.
constexpr float MAX_TILES = 4096;

// The four lines that cut one axis into border, middle and border.
std::array<float, 4> SliceLines(float from, float to, float nearBorder, float farBorder)
{
    const float borders = nearBorder + farBorder;
    const float fit = borders > to - from ? (to - from) / borders : 1;
    return {from, from + nearBorder * fit, to - farBorder * fit, to};
}

} // namespace

// Reads from right to left: node to world, warp, then target. `_toTarget` copies `_nodeToTarget`,
// which must therefore stay declared before it. The context is held by reference and must outlive
// the painter.
Painter::Painter(DrawList& list, const DrawContext& context, const Affine& toWorld, SortKey sorting)
    : _list(list), _context(context), _nodeToTarget(list.WorldToTarget() * context.warp * toWorld),
      _toTarget(_nodeToTarget), _sorting(context.onCanvas ? context.sorting : sorting)
{
}

float Painter::TargetScale() const
{
    return std::max(Length(_toTarget.xAxis), Length(_toTarget.yAxis));
}

void Painter::SetTransform(const Affine& toNode)
{
    // Starts from the node's mapping each time, so transforms do not pile up.
    _toTarget = _nodeToTarget * toNode;
}

void Painter::SetOrder(int order)
{
    if (!_context.onCanvas)
        _sorting.order = order;
}

void Painter::SetCut(std::optional<Line> line)
{
    // Stored in target space: a later `SetTransform` does not move the line, so set the transform
    // it is meant for first.
    _cut = line ? std::optional(Line{_toTarget.Point(line->from), _toTarget.Point(line->to)}) : std::nullopt;
    // A mirroring transform swaps left and right; turning the line round keeps the same side of
    // the picture.
    if (_cut && _toTarget.Determinant() < 0)
        std::swap(_cut->from, _cut->to);
}

void Painter::Draw(const Sprite& sprite, Color color)
{
    Draw(sprite, sprite.Bounds(PixelSize()), color);
}

void Painter::Draw(const Sprite& sprite, const Rect& rect, Color color)
{
    DrawRegion(sprite, {Vec2(0), sprite.Size()}, rect, color, sprite._solid == sprite._trim);
}

void Painter::DrawPart(const Sprite& sprite, const Rect& rect, const Rect& part, Color color)
{
    // For a sprite 200 wide, a part from 0 to 0.25 takes its pixels 0 to 50 and fills the left
    // quarter of `rect`.
    DrawRegion(sprite, {part.min * sprite.Size(), part.max * sprite.Size()},
               {rect.PointAt(part.min), rect.PointAt(part.max)}, color);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale)
{
    if (Rects::IsEmpty(rect))
        return;

    const Sprite::Border& border = sprite.GetBorder();
    const float scale = borderScale * PixelSize();
    const auto fromX = SliceLines(0, sprite.Size().x, border.left, border.right);
    const auto fromY = SliceLines(0, sprite.Size().y, border.bottom, border.top);
    const auto toX = SliceLines(rect.min.x, rect.max.x, border.left * scale, border.right * scale);
    const auto toY = SliceLines(rect.min.y, rect.max.y, border.bottom * scale, border.top * scale);

    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // In the sprite's pixels, with y up, hence bottom before top in the lines above.
            Rect region{{fromX[x], fromY[y]}, {fromX[x + 1], fromY[y + 1]}};
            // Borders that meet leave no middle: the line between them is stretched instead.
            const Vec2 missing = glm::max(Vec2(x == 1, y == 1) - region.Size(), Vec2(0)) * 0.5f;
            // With borders of 10 and 10 on a sprite 20 wide, the middle from 10 to 10 becomes 9.5
            // to 10.5. Without this it would be empty, and `DrawRegion` would skip it.
            region = {region.min - missing, region.max + missing};
            DrawRegion(sprite, region, {{toX[x], toY[y]}, {toX[x + 1], toY[y + 1]}}, color);
        }
    }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& rect, Color color, float tileScale)
{
    const Vec2 tile = sprite.Size() * PixelSize() * tileScale;
    const Vec2 count = rect.Size() / tile;
    // Written as a negation so that a NaN, as from an empty rectangle over an empty tile, is
    // turned away too.
    if (!(count.x > 0 && count.y > 0 && count.x * count.y <= MAX_TILES))
        return;

    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            const Rect whole{rect.min + tile * Vec2(x, y), rect.min + tile * Vec2(x + 1, y + 1)};
            // A width of 2.5 tiles makes three columns, and the last draws the left half of its
            // tile.
            DrawPart(sprite, whole, {Vec2(0), glm::min(count - Vec2(x, y), Vec2(1))}, color);
        }
    }
}

void Painter::Fill(const Rect& rect, Color color)
{
    Add(nullptr, {}, rect, rect, color);
}

void Painter::Draw(const Texture& texture, const Rect& source, const Rect& rect, Color color)
{
    // Gives no solid part, unlike `Fill`, whose whole rectangle is solid.
    Add(&texture, source, rect, {}, color);
}

// Stretches `region` of the sprite's full rectangle over `rect`, leaving out what was trimmed away.
void Painter::DrawRegion(const Sprite& sprite, const Rect& region, const Rect& rect, Color color, bool hardEdged)
{
    const Rect shown = Rects::Common(region, sprite._trim);
    if (Rects::IsEmpty(shown))
        return;

    // The texture's rows run downwards.
    const Rect& page = sprite._source;
    // The target's y is reversed. With a trim from 0 to 10 on page rows 20 to 30, the shown strip
    // 0 to 4 maps to 30 and 26; the call to `Add` puts these back in rising order.
    const Rect source = Rects::Map(shown, sprite._trim, {{page.min.x, page.max.y}, {page.max.x, page.min.y}});
    const Rect solid = Rects::Common(shown, sprite._solid);
    Add(sprite._texture.get(), {{source.min.x, source.max.y}, {source.max.x, source.min.y}},
        Rects::Map(shown, region, rect), Rects::IsEmpty(solid) ? Rect() : Rects::Map(solid, region, rect), color,
        hardEdged);
}

void Painter::Add(const Texture* texture, const Rect& source, const Rect& rect, const Rect& solid, Color color,
                  bool hardEdged)
{
    if (texture && texture->Width() * texture->Height() == 0)
        return;

    const float alpha = std::clamp(color.a * _context.alpha, 0.0f, 1.0f);
    Quad quad;
    // Colour is premultiplied: red 1 at alpha 0.5 in a group of alpha 0.5 becomes red 0.25, alpha
    // 0.25.
    quad.color = Pixel::From({color.r * alpha, color.g * alpha, color.b * alpha, alpha});
    // Must come before the solid part is mapped below, which needs a rectangle with a size. A
    // negative size passes.
    if (quad.color.a == 0 || rect.Size().x == 0 || rect.Size().y == 0)
        return;

    // Places the unit square over `rect`. The solid part is given in that square as well: 15 to 30
    // in a rectangle from 10 to 30 becomes 0.25 to 1.
    quad.placement = _toTarget * Affine{{rect.Size().x, 0}, {0, rect.Size().y}, rect.min};
    quad.sampling.texture = texture;
    quad.source = source;
    quad.feathered = hardEdged;
    quad.sorting = _sorting;
    quad.masking = _masking;
    quad.cut = _cut;
    _list.Add(quad, Rects::Map(solid, rect, {Vec2(0), Vec2(1)}), _context);
}
