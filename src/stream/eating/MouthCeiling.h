#pragma once

#include "engine/base/Math.h"

#include <optional>

class Collider;
class Node;

namespace GamePlay {

// Keeps a carried food that is being eaten at the mouth: from the first bite it rises no higher than where the part
// that meets the mouth reaches the mouth's middle, so that it is eaten there and the face stays in view. Moving it
// down or aside is free, and takes it away from the mouth as ever.
class MouthCeiling {
public:
    // At a bite by this mouth, of the carried node whose collider meets it.
    void Set(const Node& carried, const Collider& meets, const Node& mouth);
    void Clear() { _ceiling.reset(); }

    // Where the carried node is steered instead of the target.
    Vec2 Apply(Vec2 target) const;

private:
    struct Ceiling {
        float highest;
        float mouthX, reach;
        // The collider's middle from the carried node.
        float offsetX;
    };
    std::optional<Ceiling> _ceiling;
};

} // namespace GamePlay
