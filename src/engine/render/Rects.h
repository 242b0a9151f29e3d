#pragma once

#include "engine/base/Math.h"

#include <glm/common.hpp>

// The arithmetic of upright rectangles that clipping and culling are made of.
namespace Rects {

inline bool IsEmpty(const Rect& rect)
{
    return !(rect.min.x < rect.max.x && rect.min.y < rect.max.y);
}

inline float Area(const Rect& rect)
{
    return IsEmpty(rect) ? 0 : rect.Size().x * rect.Size().y;
}

inline Rect Common(const Rect& a, const Rect& b)
{
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

inline bool Overlap(const Rect& a, const Rect& b)
{
    return !IsEmpty(Common(a, b));
}

inline bool Covers(const Rect& outer, const Rect& inner)
{
    return Common(outer, inner) == inner;
}

inline Rect Around(const Rect& a, const Rect& b)
{
    if (IsEmpty(a) || IsEmpty(b))
        return IsEmpty(a) ? b : a;
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// What `rect` is in `to`, if `from` is stretched over `to`.
inline Rect Map(const Rect& rect, const Rect& from, const Rect& to)
{
    return {to.PointAt((rect.min - from.min) / from.Size()), to.PointAt((rect.max - from.min) / from.Size())};
}

} // namespace Rects
