#pragma once

#include "engine/base/Math.h"
#include "engine/base/Object.h"

#include <string>
#include <vector>

class Node;

// Something that a finger could press now: its node's name, and where to feed a press that reaches it
// (pixels from the top left).
struct TouchTarget {
    std::string name;
    Vec2 screenPosition{0};
    Ref<Node> node;
};

// Interface elements in tree order, then colliders. Nothing covered, disabled, clipped away or off screen is listed.
std::vector<TouchTarget> FindTouchTargets();
