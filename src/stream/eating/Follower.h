#pragma once

#include "engine/base/Time.h"
#include "engine/scene/Node.h"

namespace GamePlay {

// Makes a carried food trail softly after the finger.
struct Follower {
    float smoothTime = 0.1f;
    Vec2 velocity{0};

    // One frame's step towards a point of the world.
    void Step(Node& node, Vec2 target)
    {
        node.SetWorldPosition(SmoothDamp(node.WorldPosition(), target, velocity, smoothTime, Time::Delta()));
    }
};

} // namespace GamePlay
