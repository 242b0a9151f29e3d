#pragma once

#include "engine/scene/Node.h"

// A node that is a rectangle of the interface, pinned to its parent's rectangle by two anchors (fractions of it).
// Where the anchors meet it has a size of its own; where they are apart it stretches with the parent.
class Box : public Node {
public:
    using Node::Node;

    static Ref<Box> Create(std::string name, const Ref<Node>& parent);
    // None under a plain node, which counts as a rectangle of no size.
    Ref<Box> ParentBox() const { return ParentIfBox(); }

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    // Where the pivot is, measured from the anchors.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 Position() const override { return AnchorPoint() + _anchoredPosition; }
    void SetPosition(Vec2 position) override { SetAnchoredPosition(position - AnchorPoint()); }

    // The size as it comes out, and the part of it that is added to the span between the anchors.
    Vec2 Size() const;
    void SetSize(Vec2 size);
    Vec2 OwnSize() const { return _ownSize; }
    void SetOwnSize(Vec2 size);

    // The rectangle in the box's own space, whose origin is the pivot.
    Rect LocalRect() const;

    Tween TweenAnchoredPosition(Vec2 to, float seconds, Ease ease = DEFAULT_EASE);
    Tween TweenAnchoredX(float to, float seconds, Ease ease = DEFAULT_EASE);
    Tween TweenAnchoredY(float to, float seconds, Ease ease = DEFAULT_EASE);

    Box* AsBox() override { return this; }

protected:
    std::unique_ptr<Node> MakeBlankCopy() const override;

private:
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    void Change(Vec2& property, Vec2 value);

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition{0};
    Vec2 _ownSize{100};
};
