/*
 * Press and Release tween one scale, which Apply folds into the warp used for drawing.
 */
#include "engine/widgets/input/Squash.h"

#include "engine/scene/Box.h"
#include "engine/widgets/Canvas.h"

#include <algorithm>

namespace {

constexpr float SMALLEST_SCALE = 0.9f;
// A large card gives by this many units rather than by a tenth of itself.
constexpr float MOST_SHRINKAGE = 32;
constexpr float PRESS_SECONDS = 0.07f;
constexpr float SPRING_SECONDS = 0.45f;

} // namespace

void Squash::Press()
{
    const Vec2 size = GetBox().Size();
    // A backdrop must go on covering the screen.
    if (size.x >= Canvas::DESIGN_SIZE.x - 1)
        return;
    // A longest side of 200 gives 1 - 32/200 = 0.84, raised to 0.9; one of 640 gives 0.95. The 1
    // avoids dividing by zero.
    const float longestSide = std::max({size.x, size.y, 1.f});
    TweenTo(std::max(SMALLEST_SCALE, 1 - MOST_SHRINKAGE / longestSide), PRESS_SECONDS, Ease::OutQuad);
}

void Squash::Release()
{
    if (IsActive())
        TweenTo(1, SPRING_SECONDS, Ease::OutElastic);
}

void Squash::Apply(DrawContext& context) const
{
    if (_scale == 1)
        return;
    const Vec2 center = GetNode().ToWorld().Point(GetBox().LocalRect().Center());
    // The shift keeps the center in place: at scale 0.9 a center at 100 lands on 10 + 90 = 100.
    context.warp = context.warp * Affine::From(center * (1 - _scale), 0, Vec2(_scale));
}

void Squash::OnDisable()
{
    // A tween left running would overwrite the 1 set below.
    KillTweens();
    _scale = 1;
}

void Squash::TweenTo(float scale, float seconds, Ease ease)
{
    KillTweens();
    if (scale != _scale)
        Tween::Value(*this, _scale, scale, seconds, ease, [this](float value) { _scale = value; }).Unscaled();
}
