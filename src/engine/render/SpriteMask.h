#pragma once

#include "engine/render/DrawContext.h"
#include "engine/render/Sprite.h"

// An unseen shape that masked sprites show through: its sprite, where that is more opaque than the cutoff.
// It reaches the sprites of its mask scope from `back` to `front`, both included; without a sprite it shows nothing.
class SpriteMask : public Component {
public:
    static constexpr float DEFAULT_CUTOFF = 0.5f;

    float cutoff = DEFAULT_CUTOFF;
    // An end that is not set is open.
    std::optional<Sorting> back;
    std::optional<Sorting> front;

    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }

    // Each sets both ends and keeps their other half.
    void SetOrderRange(int backOrder, int frontOrder);
    void SetSortingLayer(const std::string& name);

    void Describe(Fields& fields) override;

private:
    Asset<Sprite> _sprite;
};

// Keeps the masks and masked sprites on and under its node to themselves, so that one food's masks
// do not touch its neighbour's. It leaves the order of drawing alone.
class MaskScope : public DrawScope {
public:
    void Apply(DrawContext& context) const override { context.maskScope = this; }
};
