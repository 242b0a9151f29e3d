#pragma once

#include "engine/render/Drawable.h"

// A drawable with one colour that multiplies all it draws: sprites, images and texts.
// It is the target of its own tweens, apart from its node's.
class Tinted : public Drawable {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    Tween TweenColor(Color to, float seconds, Ease ease = DEFAULT_EASE);
    Tween TweenAlpha(float to, float seconds, Ease ease = DEFAULT_EASE);

    // Adds `color`.
    void Describe(Fields& fields) override;

private:
    Color _color;
};
