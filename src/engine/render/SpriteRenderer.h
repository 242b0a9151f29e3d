#pragma once

#include "engine/render/Painter.h"
#include "engine/render/Tinted.h"

// Shows one sprite with its pivot on the node, at its own size or tiled over another.
// With `Masking::Inside` it shows only within the sprite masks whose range covers it.
class SpriteRenderer : public Tinted {
public:
    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }

    Masking GetMasking() const { return _masking; }
    void SetMasking(Masking masking) { _masking = masking; }

    // In the node's units. Given a size, the sprite repeats from the bottom left and is cut at the top and right.
    Vec2 Size() const { return LocalBounds().Size(); }
    void SetTiledSize(std::optional<Vec2> size) { _tiledSize = size; }
    Tween TweenTiledSize(Vec2 to, float seconds, Ease ease = DEFAULT_EASE);

    // The full rectangle; without a sprite, a point.
    Rect LocalBounds() const;
    Rect WorldBounds() const;

    void Draw(Painter& painter) override;
    void Describe(Fields& fields) override;

private:
    Rect BoundsAt(float pixelSize) const;

    Asset<Sprite> _sprite;
    std::optional<Vec2> _tiledSize;
    Masking _masking = Masking::None;
};
