#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {

inline double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

// A place or an offset in a drawing, y down.
struct Point {
    double x = 0;
    double y = 0;

    static Point Towards(double degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(Point other) const { return {x * other.x, y * other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;

    double Length() const { return std::hypot(x, y); }
    double Cross(Point other) const { return x * other.y - y * other.x; }
};

// An upright rectangle that starts empty and grows to hold what is added.
struct Bounds {
    Point low{1e9, 1e9};
    Point high{-1e9, -1e9};

    bool Empty() const { return low.x > high.x; }
    Point Size() const { return Empty() ? Point{} : high - low; }
    Point Centre() const { return (low + high) * 0.5; }
    double ShortSide() const { return std::min(Size().x, Size().y); }
    Bounds Grown(double by) const { return Empty() ? *this : Bounds{low - Point{by, by}, high + Point{by, by}}; }

    void Add(const Bounds& other)
    {
        low = {std::min(low.x, other.low.x), std::min(low.y, other.low.y)};
        high = {std::max(high.x, other.high.x), std::max(high.y, other.high.y)};
    }
};

// An affine transform: where the two axes and the origin go. In a * b, b applies first.
struct Matrix {
    Point right{1, 0};
    Point down{0, 1};
    Point origin;

    static Matrix Move(Point by) { return {.origin = by}; }
    static Matrix Scale(Point by) { return {{by.x, 0}, {0, by.y}}; }
    static Matrix Turn(double degrees) { return {Point::Towards(degrees), Point::Towards(degrees + 90)}; }

    Point Along(Point offset) const { return right * offset.x + down * offset.y; }
    Point operator*(Point point) const { return Along(point) + origin; }
    Matrix operator*(const Matrix& first) const
    {
        return {Along(first.right), Along(first.down), *this * first.origin};
    }
    double Zoom() const { return std::sqrt(std::abs(right.Cross(down))); }
};

} // namespace bake
