#pragma once

#include "engine/base/Math.h"

// The largest rectangle of the picture's shape that fits in the area, centred in it.
inline Rect Letterbox(Vec2 picture, Vec2 area)
{
    const Vec2 room = area / picture;
    const Vec2 size = picture * (room.x < room.y ? room.x : room.y);
    return {(area - size) * 0.5f, (area + size) * 0.5f};
}
