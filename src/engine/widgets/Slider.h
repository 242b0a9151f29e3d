#pragma once

#include "engine/widgets/Track.h"

class Image;

// A bar that fills from left to right with its value.
// It is a progress bar that touches pass through, unless it is made interactable.
class Slider : public Track {
public:
    // Both optional. The handle travels the width of its parent.
    Ref<Image> fill;
    Ref<Box> handle;

    Slider() { SetInteractable(false); }

    void Describe(Fields& fields) override;

private:
    void ShowValue() const override;
    float ValueAt(Vec2 point) const override;
};
