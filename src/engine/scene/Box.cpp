/*
 * Lays out a rectangle relative to its parent's and lets tweens move it. Size and place are worked
 * out on demand from anchors, pivot and own size, and no result is stored here, so a resized
 * parent shows up at the next read. The setters go through Change, which marks cached world
 * transforms as out of date.
 */
#include "engine/scene/Box.h"

Ref<Box> Box::Create(std::string name, const Ref<Node>& parent)
{
    return Launch(std::make_unique<Box>(std::move(name)), parent).As<Box>();
}

std::unique_ptr<Node> Box::MakeBlankCopy() const
{
    auto copy = std::make_unique<Box>(Name());
    copy->_anchorMin = _anchorMin;
    copy->_anchorMax = _anchorMax;
    copy->_pivot = _pivot;
    copy->_anchoredPosition = _anchoredPosition;
    copy->_ownSize = _ownSize;
    return copy;
}

void Box::SetAnchors(Vec2 min, Vec2 max)
{
    Change(_anchorMin, min);
    Change(_anchorMax, max);
}

void Box::SetPivot(Vec2 pivot)
{
    Change(_pivot, pivot);
}

void Box::SetAnchoredPosition(Vec2 position)
{
    Change(_anchoredPosition, position);
}

Vec2 Box::Size() const
{
    return AnchorSpan() + _ownSize;
}

void Box::SetSize(Vec2 size)
{
    // With a parent 400 wide and anchors at 0.25 and 0.75 the span is 200, so a size of 260 stores
    // 60.
    SetOwnSize(size - AnchorSpan());
}

void Box::SetOwnSize(Vec2 size)
{
    Change(_ownSize, size);
}

Rect Box::LocalRect() const
{
    const Vec2 size = Size();
    // Width 100 with pivot 0.25 runs from -25 to 75.
    return {-size * _pivot, size * (1.0f - _pivot)};
}

Rect Box::ParentRect() const
{
    const Box* parent = ParentIfBox();
    return parent ? parent->LocalRect() : Rect{};
}

Vec2 Box::AnchorPoint() const
{
    return ParentRect().PointAt(_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

Vec2 Box::AnchorSpan() const
{
    // Anchors that meet end the climb here; otherwise a box parent works out its own size first.
    return _anchorMin == _anchorMax ? Vec2(0) : ParentRect().Size() * (_anchorMax - _anchorMin);
}

void Box::Change(Vec2& property, Vec2 value)
{
    if (std::exchange(property, value) != value)
        MarkMoved();
}

Tween Box::TweenAnchoredPosition(Vec2 to, float seconds, Ease ease)
{
    return Tween::Property(*this, &Box::AnchoredPosition, &Box::SetAnchoredPosition, to, seconds, ease);
}

Tween Box::TweenAnchoredX(float to, float seconds, Ease ease)
{
    return Tween::Axis(*this, &Box::AnchoredPosition, &Box::SetAnchoredPosition, 0, to, seconds, ease);
}

Tween Box::TweenAnchoredY(float to, float seconds, Ease ease)
{
    return Tween::Axis(*this, &Box::AnchoredPosition, &Box::SetAnchoredPosition, 1, to, seconds, ease);
}
