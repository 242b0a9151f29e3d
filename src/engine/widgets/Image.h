#pragma once

#include "engine/render/Sprite.h"
#include "engine/widgets/Graphic.h"

// A stretched sprite is nine-sliced if it has a border.
enum class ImageMode { Stretch, KeepAspect, Tiled };

// Where a partly filled image starts from. The round fills start at the top.
enum class ImageFill { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

// A sprite drawn over the rectangle of its Box, wholly or in part.
// Without a sprite it is a plain colour.
class Image : public Graphic {
public:
    ImageMode mode = ImageMode::Stretch;
    ImageFill fillFrom = ImageFill::Left;
    // The size of the borders or the tiles, against the sprite's own.
    float borderScale = 1;
    float tileScale = 1;

    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }

    // Gives the box the sprite's own size, if there is a sprite.
    void SetNativeSize() const;

    // From 0 to 1. A sliced or tiled image gets shorter, so that a bar keeps its round end; any other is cut.
    float Fill() const { return _fill; }
    void SetFill(float fill);
    Tween TweenFill(float to, float seconds, Ease ease = DEFAULT_EASE);

    void Draw(Painter& painter) override { DrawIn(painter, GetColor()); }
    void DrawIn(Painter& painter, Color color) const;
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    Rect DrawnRect() const;
    void DrawPart(Painter& painter, const Rect& rect, const Rect& part, Color color) const;
    void DrawSector(Painter& painter, const Rect& rect, Color color) const;

    Asset<Sprite> _sprite;
    float _fill = 1;
    bool _startsAtNativeSize = false;
};
