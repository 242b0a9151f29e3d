#pragma once

#include "engine/scene/Component.h"

// Effects that scale their own node, starting afresh each time they are enabled.
namespace CoreUI {

// Grows from nothing, once.
class AutoZoomOnEnable : public Component {
public:
    float duration = 0.25f;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
};

// Pulses between two scales. The settings are read on enabling; with a size or a duration of 0 it rests at 1.
// Disabling it kills the node's tweens.
class AutoZoomUI : public Component {
public:
    Vec2 minSize{0}, maxSize{0};
    float zoominDuration = 0, zoomoutDuration = 0;
    Ease zoominEase = Ease::InOutSine, zoomoutEase = Ease::InOutSine;

    // Sets the sizes and both durations, and starts over with them.
    void Pulse(Vec2 min, Vec2 max, float seconds);

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Breathes between two multiples of the scale that it was created with.
class ScaleLoopingUi : public Component {
public:
    float minMultiScale = 1, maxMultiScale = 1.1f;
    // The seconds of one way.
    float timeScale = 0.5f;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    Vec2 _initScale{1};
};

} // namespace CoreUI
