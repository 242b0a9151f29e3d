#pragma once

#include "engine/render/Sorting.h"

class Painter;

// A component that draws while it is active, in the world or on a canvas.
// In the world it has a sorting layer and order of its own; on a canvas it takes the canvas's, in tree order.
class Drawable : public Component {
public:
    // Called only when a frame or a capture is drawn, which may be never: it must not change what the game does.
    // The painter starts in the node's space, at this component's sorting.
    virtual void Draw(Painter& painter) = 0;

    const Sorting& GetSorting() const { return _sorting; }
    int Order() const { return _sorting.order; }
    void SetOrder(int order) { _sorting.order = order; }
    void SetSortingLayer(std::string name) { _sorting.layer = std::move(name); }

    // The length of a design pixel in the node's units: 1 on a canvas, a hundredth in the world.
    float PixelSize() const;

    // `sortingLayer`, `order`. Overrides call their base's.
    void Describe(Fields& fields) override;

private:
    Sorting _sorting;
};
