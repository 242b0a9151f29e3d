#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/layout/Measurable.h"

// A component that sizes or places boxes in the frame's layout phase.
// All widths are settled before all heights, and parents before their children.
class Layout : public Component {
public:
    // Lays out what is under a node at once, also while the node or its parents are inactive.
    static void Refresh(const Node& root);

    // For the engine: the layout phase.
    static void RefreshAll();

protected:
    virtual void Arrange(int axis) = 0;
    // On one node, the box gets its size before its children get their places.
    virtual bool SizesOwnBox() const { return false; }

    static void SetLength(Box& box, int axis, float length);

    void OnCreate() override;

private:
    static void ArrangeInOrder(const std::vector<Layout*>& layouts);
};
