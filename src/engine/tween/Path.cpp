/*
 * Measures a curve once, when it is made, and then finds points on it by length. The constructor
 * keeps the length up to each sample; `At` goes in proportion between the two samples around the
 * wanted length, so the speed is as even as the samples allow.
 */
#include "engine/tween/Path.h"

#include <algorithm>

namespace {

constexpr int SAMPLES_PER_SECTION = 10;
constexpr float SAME_POINT = 1e-4f;

} // namespace

Path::Path(std::vector<Vec2> points) : _points(std::move(points)), _lengths{0}
{
    const auto same = [](Vec2 a, Vec2 b) { return Distance(a, b) < SAME_POINT; };
    _points.erase(std::unique(_points.begin(), _points.end(), same), _points.end());

    Vec2 previous = _points.front();
    const int samples = (static_cast<int>(_points.size()) - 1) * SAMPLES_PER_SECTION;
    for (int i = 1; i <= samples; ++i) {
        const Vec2 point = OnCurve(static_cast<float>(i) / SAMPLES_PER_SECTION);
        _lengths.push_back(_lengths.back() + Distance(previous, point));
        previous = point;
    }
}

Vec2 Path::At(float fraction) const
{
    const float length = std::max(fraction, 0.0f) * _lengths.back();
    // The first sample is at length 0 and `after` is strictly longer than `length`, so `before`
    // exists and the division below is never by zero.
    const auto after = std::ranges::upper_bound(_lengths, length);
    if (after == _lengths.end())
        return _points.back();
    const auto before = after - 1;
    const float sample = static_cast<float>(before - _lengths.begin()) + (length - *before) / (*after - *before);
    return OnCurve(sample / SAMPLES_PER_SECTION);
}

Vec2 Path::OnCurve(float sections) const
{
    const int last = static_cast<int>(_points.size()) - 1;
    // The very end belongs to the last section, at t = 1.
    const int section = std::min(static_cast<int>(sections), last - 1);
    // Beyond either end, the end point stands in for the missing neighbour.
    const auto point = [&](int offset) { return _points[std::clamp(section + offset, 0, last)]; };
    const Vec2 a = point(-1), b = point(0), c = point(1), d = point(2);
    const float t = sections - static_cast<float>(section);
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}
