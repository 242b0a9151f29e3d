#pragma once

#include "engine/widgets/Track.h"

// Shows where a scroll view is, and moves it when dragged. The value is 0 at the left or the bottom.
// The scroll view that names it keeps it up to date, active or not.
class Scrollbar : public Track {
public:
    // Optional. It is stretched over its share of its parent.
    Ref<Box> handle;

    // For the scroll view: the axis (0 is x), and how much of the content is in view.
    void SetRange(int axis, float share);

    void OnPress(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    void ShowValue() const override;
    float ValueAt(Vec2 point) const override;
    float Along(Vec2 point) const;
    float HandleStart() const { return Value() * (1 - _share); }

    int _axis = 0;
    float _share = 1;
    // From the handle's start to where the finger holds it, as a fraction of the track.
    float _grip = 0;
};
