/*
 * Tweens and describes the one colour; both tweens write straight to it, and `TweenColor` sets the
 * alpha too, so the two compete for it when run together.
 */
#include "engine/render/Tinted.h"

#include "engine/content/Fields.h"

Tween Tinted::TweenColor(Color to, float seconds, Ease ease)
{
    return Tween::Property(
        *this, [this] { return _color; }, [this](Color color) { _color = color; }, to, seconds, ease);
}

Tween Tinted::TweenAlpha(float to, float seconds, Ease ease)
{
    return Tween::Property(
        *this, [this] { return _color.a; }, [this](float alpha) { _color.a = alpha; }, to, seconds, ease);
}

void Tinted::Describe(Fields& fields)
{
    Drawable::Describe(fields);
    fields("color", _color);
}
