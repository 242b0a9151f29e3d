/*
 * Works out transforms, angles and spring motion without any state of its own; the caller keeps
 * the spring's velocity between steps.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>

Affine Affine::From(Vec2 position, float degrees, Vec2 scale)
{
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(degrees * RADIANS_PER_DEGREE);
    const float sine = std::sin(degrees * RADIANS_PER_DEGREE);
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Affine Affine::Inverse() const
{
    const float determinant = Determinant();
    // Also turns away subnormal, infinite and NaN determinants, whose division would give useless
    // axes.
    if (!std::isnormal(determinant))
        return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // The inverse must send the old origin to zero, so this needs the inverse axes set above.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const
{
    const Vec2 half = rect.Size() * 0.5f;
    // Absolute values give the furthest corner on each side: a 4 by 2 rectangle turned 90 degrees
    // has half (2, 1) and reach (1, 2).
    const Vec2 reach(std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                     std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y));
    const Vec2 center = Point(rect.Center());
    return {center - reach, center + reach};
}

Color Lerp(Color from, Color to, float t)
{
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

float Length(Vec2 v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}

float Distance(Vec2 a, Vec2 b)
{
    return Length(b - a);
}

float WrapDegrees(float degrees)
{
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle such as -1e-9 rounds up to exactly 360 and becomes 0, as does NaN.
    return wrapped >= 0 && wrapped < 360 ? wrapped : 0;
}

float SignedDegrees(float degrees)
{
    const float wrapped = WrapDegrees(degrees);
    return wrapped >= 180 ? wrapped - 360 : wrapped;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime)
{
    // The lower bound keeps a zero smoothTime from dividing by zero.
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const Vec2 before = current - target;
    const Vec2 drift = (velocity + before * stiffness) * deltaTime;
    const Vec2 after = (before + drift) * decay;

    // A negative dot product means the step crossed to the far side of the target, so it lands
    // there and stops.
    const bool overshot = before.x * after.x + before.y * after.y < 0;
    velocity = overshot ? Vec2(0) : (velocity - drift * stiffness) * decay;
    return overshot ? target : target + after;
}
