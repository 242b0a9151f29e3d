#pragma once

#include "engine/render/DrawContext.h"

// Fades its node and all under it as one, and decides whether they answer to touches.
// It is the target of its own tweens, apart from its node's.
class CanvasGroup : public DrawScope {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    Tween TweenAlpha(float to, float seconds, Ease ease = DEFAULT_EASE);

    // Off, touches pass through the group to whatever is behind it.
    bool TakesTouches() const { return _takesTouches; }
    void SetTakesTouches(bool takes) { _takesTouches = takes; }

    // Off, its controls still stop touches but do nothing.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    // On, it keeps its own alpha and stays interactable whatever the groups above it do.
    bool IgnoresParents() const { return _ignoresParents; }
    void SetIgnoresParents(bool ignores) { _ignoresParents = ignores; }

    void Apply(DrawContext& context) const override;
    void Describe(Fields& fields) override;

private:
    float _alpha = 1;
    bool _takesTouches = true;
    bool _interactable = true;
    bool _ignoresParents = false;
};
