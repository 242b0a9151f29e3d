#pragma once

#include "engine/scene/Component.h"

// Effects that turn their own node.
namespace CoreUI {

// Rocks from `angleZ` to its opposite and back, `duration` each way.
class AutoRotatingZ : public Component {
public:
    float angleZ = 30;
    float duration = 0.5f;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
};

// Rests, tips up and bounces back, like a thumb that insists.
class LikeIconRotating : public Component {
public:
    float angle = 15;
    float duration = 0.5f;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Spins clockwise, `speed` degrees each physics step: the rays behind a prize.
class RotatingHighlight : public Component {
public:
    float speed = 0.5f;
    bool isRotating = true;

    void Describe(Fields& fields) override;

private:
    void OnPhysicsStep() override;
};

} // namespace CoreUI
