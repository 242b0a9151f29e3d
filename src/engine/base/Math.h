#pragma once

#include <glm/vec2.hpp>

#include <numbers>

using Vec2 = glm::vec2;

constexpr float PIXELS_PER_UNIT = 100;
constexpr float RADIANS_PER_DEGREE = std::numbers::pi_v<float> / 180;

// A colour with straight (not premultiplied) alpha, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White(float alpha = 1) { return {1, 1, 1, alpha}; }
    static constexpr Color Black(float alpha = 1) { return {0, 0, 0, alpha}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

// An upright rectangle, y up.
struct Rect {
    Vec2 min{0}, max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

// A 2D transform, as the images of the two axes and of the origin.
struct Affine {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0};

    // Scales, then rotates counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1));

    Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    Affine operator*(const Affine& inner) const
    {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }

    // A transform scaled to nothing has no inverse; its stand-in maps everything to the origin.
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    Affine Inverse() const;
    Rect Bounds(const Rect& rect) const;
};

// Not clamped: eases that overshoot rely on it.
template <typename T>
constexpr T Lerp(T from, T to, float t)
{
    return from * (1 - t) + to * t;
}
Color Lerp(Color from, Color to, float t);

float Length(Vec2 v);
float Distance(Vec2 a, Vec2 b);

// Into [0, 360) and into [-180, 180).
float WrapDegrees(float degrees);
float SignedDegrees(float degrees);

// One step of a critically damped spring that reaches `target` in about `smoothTime` and never overshoots.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime);
