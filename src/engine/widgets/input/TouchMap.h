#pragma once

#include "engine/render/DrawContext.h"
#include "engine/scene/Box.h"

class Graphic;

// Everything that takes touches at this moment, and what a press at any point of the world would reach.
// It is good only until the scene changes.
class TouchMap {
public:
    // A rectangle of the interface that takes touches. An invisible touch area has no graphic.
    struct Surface {
        Box* box = nullptr;
        const Graphic* graphic = nullptr;
        std::optional<Rect> clip;
        int cameraRank = 0;
        SortKey sorting;
        bool shields = false;

        bool Contains(Vec2 point) const;
    };

    TouchMap();

    // In tree order.
    const std::vector<Surface>& Surfaces() const { return _surfaces; }

    // The topmost interface element, and the node of the topmost pressable collider that no shield hides.
    Ref<Node> ElementAt(Vec2 point) const;
    Ref<Node> ColliderAt(Vec2 point) const;
    bool IsShieldedAt(Vec2 point) const;

private:
    void Visit(Node& node, DrawContext context, bool shields);

    std::vector<Surface> _surfaces;
};

// For components whose node is meant to be touched. Does nothing to a node without a graphic.
void MakeGraphicTakeTouches(const Node& node);
