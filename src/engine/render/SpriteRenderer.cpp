/*
 * Draws a sprite or its tiling, with drawing and bounds both measured by `BoundsAt`, each at its
 * own pixel size.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/content/Fields.h"

Tween SpriteRenderer::TweenTiledSize(Vec2 to, float seconds, Ease ease)
{
    // Starts from the size now shown, so a sprite not yet tiled becomes so at the first step.
    return Tween::Property(
        *this, [this] { return Size(); }, [this](Vec2 size) { _tiledSize = size; }, to, seconds, ease);
}

Rect SpriteRenderer::LocalBounds() const
{
    return BoundsAt(PixelSize());
}

Rect SpriteRenderer::WorldBounds() const
{
    return GetNode().ToWorld().Bounds(LocalBounds());
}

void SpriteRenderer::Draw(Painter& painter)
{
    if (!_sprite)
        return;

    painter.SetMasking(_masking);
    if (_tiledSize)
        painter.DrawTiled(*_sprite, BoundsAt(painter.PixelSize()), GetColor());
    else
        painter.Draw(*_sprite, GetColor());
}

void SpriteRenderer::Describe(Fields& fields)
{
    Tinted::Describe(fields);
    fields("sprite", _sprite)("tiledSize", _tiledSize)("masking", _masking);
}

Rect SpriteRenderer::BoundsAt(float pixelSize) const
{
    // The pivot lands on the origin: pivot (0.5, 0) and size (4, 2) give (-2, 0) to (2, 2).
    const Vec2 pivot = _sprite ? _sprite->Pivot() : Vec2(0.5f);
    const Vec2 size = _tiledSize.value_or(_sprite ? _sprite->Size() * pixelSize : Vec2(0));
    return {-pivot * size, (1.0f - pivot) * size};
}
