/*
 * Turns nodes by tweens started on enabling, or by a fixed step in physics time. The tweened
 * effects first kill the node's tweens, so that enabling again does not stack a second motion on
 * the first.
 */
#include "ui/effects/RotationEffects.h"

#include "engine/content/Fields.h"

namespace CoreUI {

void AutoRotatingZ::Describe(Fields& fields)
{
    fields("angleZ", angleZ)("duration", duration);
}

void AutoRotatingZ::OnEnable()
{
    Node& node = GetNode();
    node.KillTweens();
    node.SetRotation(angleZ);
    node.TweenRotation(-angleZ, duration, Ease::InOutSine).Yoyo();
}

void LikeIconRotating::Describe(Fields& fields)
{
    fields("angle", angle)("duration", duration);
}

void LikeIconRotating::OnEnable()
{
    Node& node = GetNode();
    node.KillTweens();
    // With either at 0 the node keeps its present rotation.
    if (angle == 0 || duration == 0)
        return;
    node.SetRotation(0);
    Sequence beat(node);
    // With the default duration a beat lasts 1.25 s: 0.5 at rest, 0.25 up, 0.5 back.
    beat.Pause(duration).Then(node.TweenRotation(angle, duration / 2, Ease::OutQuad));
    beat.Then(node.TweenRotation(0, duration, Ease::OutBounce)).Loop();
}

void LikeIconRotating::OnDisable()
{
    GetNode().KillTweens();
}

void RotatingHighlight::Describe(Fields& fields)
{
    fields("speed", speed)("isRotating", isRotating);
}

void RotatingHighlight::OnPhysicsStep()
{
    if (isRotating)
        GetNode().SetRotation(GetNode().Rotation() - speed);
}

} // namespace CoreUI
