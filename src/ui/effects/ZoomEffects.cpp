/*
 * Scales nodes by tweens that begin in OnEnable from a known scale. RestartAt gives them that
 * start: it kills the running tweens before it sets the scale, as they would go on to overwrite
 * it.
 */
#include "ui/effects/ZoomEffects.h"

#include "engine/content/Fields.h"

namespace CoreUI {

namespace {

Node& RestartAt(Node& node, Vec2 scale)
{
    node.KillTweens();
    node.SetScale(scale);
    return node;
}

} // namespace

void AutoZoomOnEnable::Describe(Fields& fields)
{
    fields("duration", duration);
}

void AutoZoomOnEnable::OnEnable()
{
    RestartAt(GetNode(), Vec2(0)).TweenScale(1, duration, Ease::InOutSine);
}

void AutoZoomUI::Pulse(Vec2 min, Vec2 max, float seconds)
{
    // Switching off and on makes OnEnable run even when the pulse was already going, and it is
    // there that the new settings are read.
    SetEnabled(false);
    minSize = min;
    maxSize = max;
    zoominDuration = zoomoutDuration = seconds;
    SetEnabled(true);
}

void AutoZoomUI::Describe(Fields& fields)
{
    fields("minSize", minSize)("maxSize", maxSize);
    fields("zoominDuration", zoominDuration)("zoomoutDuration", zoomoutDuration);
    fields("zoominEase", zoominEase)("zoomoutEase", zoomoutEase);
}

void AutoZoomUI::OnEnable()
{
    const bool rests = minSize == Vec2(0) || maxSize == Vec2(0) || zoominDuration <= 0 || zoomoutDuration <= 0;
    Node& node = RestartAt(GetNode(), rests ? Vec2(1) : minSize);
    if (rests)
        return;
    Sequence pulse(node);
    pulse.Then(node.TweenScale(maxSize, zoominDuration, zoominEase));
    pulse.Then(node.TweenScale(minSize, zoomoutDuration, zoomoutEase)).Loop();
}

void AutoZoomUI::OnDisable()
{
    GetNode().KillTweens();
}

void ScaleLoopingUi::Describe(Fields& fields)
{
    fields("minMultiScale", minMultiScale)("maxMultiScale", maxMultiScale)("timeScale", timeScale);
}

void ScaleLoopingUi::OnCreate()
{
    // Taken once, before OnEnable alters the scale. If it were read there, a node enabled again in
    // mid-breath would grow from its swollen size. From 0.8 the defaults breathe between 0.8 and
    // 0.88.
    _initScale = GetNode().Scale();
}

void ScaleLoopingUi::OnEnable()
{
    Node& node = RestartAt(GetNode(), _initScale * minMultiScale);
    node.TweenScale(_initScale * maxMultiScale, timeScale, Ease::InOutSine).Yoyo();
}

} // namespace CoreUI
