#pragma once

#include "engine/platform/Screen.h"
#include "engine/scene/Box.h"

// Where things stand in the world, which every camera shows alike.
namespace WorldView {

// The world as every camera shows it: 19.2 high, centred on the origin.
inline Rect Seen()
{
    const Vec2 half{9.6f * Screen::Aspect(), 9.6f};
    return {-half, half};
}

// A box's rectangle in world units.
inline Rect WorldRect(Node& node)
{
    const Rect local = node.AsBox()->LocalRect();
    return {node.ToWorld().Point(local.min), node.ToWorld().Point(local.max)};
}

} // namespace WorldView
