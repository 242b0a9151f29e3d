/*
 * Draws a sprite or a plain colour over a box, whole or partly filled. DrawIn finds the rectangle,
 * then sends a partial round fill to DrawSector and others to tiled, sliced or plain drawing.
 * Parts are passed as fractions from 0 to 1 and become real rectangles only when drawn.
 */
#include "engine/widgets/Image.h"

#include "engine/content/Fields.h"
#include "engine/render/Painter.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace {

// What a straight fill covers, as fractions of the whole.
Rect FilledPart(ImageFill from, float fill)
{
    switch (from) {
        case ImageFill::Right: return {{1 - fill, 0}, {1, 1}};
        case ImageFill::Bottom: return {{0, 0}, {1, fill}};
        case ImageFill::Top: return {{0, 1 - fill}, {1, 1}};
        default: return {{0, 0}, {fill, 1}};
    }
}

Rect PartOf(const Rect& rect, const Rect& part)
{
    return {rect.PointAt(part.min), rect.PointAt(part.max)};
}

} // namespace

void Image::SetNativeSize() const
{
    if (!_sprite)
        return;
    // A stretching box would lose the size again with its parent's next change.
    Box& box = GetBox();
    // Both anchors meet halfway between their old places: 0 and 1 become 0.5.
    const Vec2 anchor = Lerp(box.AnchorMin(), box.AnchorMax(), 0.5f);
    box.SetAnchors(anchor, anchor);
    box.SetOwnSize(_sprite->Size());
}

void Image::SetFill(float fill)
{
    _fill = std::clamp(fill, 0.f, 1.f);
}

Tween Image::TweenFill(float to, float seconds, Ease ease)
{
    return Tween::Property(*this, &Image::Fill, &Image::SetFill, to, seconds, ease);
}

void Image::DrawIn(Painter& painter, Color color) const
{
    const Rect rect = DrawnRect();
    if (_fill <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0)
        return;

    const bool round = fillFrom == ImageFill::Clockwise || fillFrom == ImageFill::CounterClockwise;
    // A partial round fill is neither sliced nor tiled. A full one goes on below, where the
    // default case of FilledPart covers the whole.
    if (round && _fill < 1) {
        DrawSector(painter, rect, color);
        return;
    }

    const Rect part = FilledPart(fillFrom, _fill);
    if (_sprite && mode == ImageMode::Tiled)
        painter.DrawTiled(*_sprite, PartOf(rect, part), color, tileScale);
    else if (_sprite && mode == ImageMode::Stretch && _sprite->HasBorder())
        painter.DrawSliced(*_sprite, PartOf(rect, part), color, borderScale);
    else
        DrawPart(painter, rect, part, color);
}

void Image::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields("sprite", _sprite)("mode", mode)("nativeSize", _startsAtNativeSize);
    fields("borderScale", borderScale)("tileScale", tileScale)("fill", _fill)("fillFrom", fillFrom);
}

void Image::OnCreate()
{
    // Describe hands out the field itself, past the clamp in SetFill, so the range is restored
    // here.
    SetFill(_fill);
    // Only once: a clone keeps the size that its original has by then.
    if (std::exchange(_startsAtNativeSize, false))
        SetNativeSize();
}

Rect Image::DrawnRect() const
{
    const Box& box = GetBox();
    if (mode != ImageMode::KeepAspect || !_sprite)
        return box.LocalRect();
    // The smaller ratio fits both ways: a sprite of 50 by 50 in a box of 200 by 100 has ratios 4
    // and 2, and is drawn 100 by 100.
    const Vec2 ratio = box.Size() / _sprite->Size();
    const Vec2 size = _sprite->Size() * std::min(ratio.x, ratio.y);
    // Local points count from the pivot, so the spare room is shared out by it: a pivot of 0.5
    // centres the sprite.
    return {-box.Pivot() * size, (1.f - box.Pivot()) * size};
}

void Image::DrawPart(Painter& painter, const Rect& rect, const Rect& part, Color color) const
{
    if (_sprite)
        painter.DrawPart(*_sprite, rect, part, color);
    else
        painter.Fill(PartOf(rect, part), color);
}

// Quarter by quarter; only the last one is cut, along the hand of the clock.
void Image::DrawSector(Painter& painter, const Rect& rect, Color color) const
{
    const bool clockwise = fillFrom == ImageFill::Clockwise;
    // Turns count from the top, so sine gives x and cosine gives y.
    const auto handAt = [&](float turns) {
        const float radians = turns * 360 * RADIANS_PER_DEGREE;
        return Vec2(clockwise ? std::sin(radians) : -std::sin(radians), std::cos(radians));
    };

    const Vec2 middle(0.5f);
    // A fill of 0.6 is 2.4 quarters: two are drawn whole and the third is cut. At 0.5 two are
    // drawn and nothing is cut.
    for (int quarter = 0; quarter < _fill * 4; ++quarter) {
        if (quarter + 1 > _fill * 4) {
            const Vec2 tip = rect.PointAt(middle + handAt(_fill));
            // The ends swap with the direction, which keeps the swept side on the left of the
            // line.
            painter.SetCut(clockwise ? Painter::Line{rect.Center(), tip} : Painter::Line{tip, rect.Center()});
        }
        // The middle of a quarter points to its corner: the first one clockwise, at 45 degrees,
        // has signs (1, 1) and so covers (0.5, 0.5) to (1, 1).
        const Vec2 corner = middle + glm::sign(handAt((quarter + 0.5f) / 4)) * 0.5f;
        DrawPart(painter, rect, {glm::min(middle, corner), glm::max(middle, corner)}, color);
    }
    // The cut would otherwise stay set on the painter for whatever is drawn next.
    painter.SetCut(std::nullopt);
}
