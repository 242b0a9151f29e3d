/*
 * Multiplies a group's alpha into the draw context of what lies under it.
 */
#include "engine/widgets/CanvasGroup.h"

#include "engine/content/Fields.h"

#include <algorithm>

Tween CanvasGroup::TweenAlpha(float to, float seconds, Ease ease)
{
    return Tween::Property(*this, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, seconds, ease);
}

void CanvasGroup::Apply(DrawContext& context) const
{
    // A group at 0.5 under another at 0.5 draws at 0.25. The setter stores any value, so the range
    // is kept here.
    context.alpha = (_ignoresParents ? 1 : context.alpha) * std::clamp(_alpha, 0.f, 1.f);
}

void CanvasGroup::Describe(Fields& fields)
{
    fields("alpha", _alpha)("takesTouches", _takesTouches)("interactable", _interactable)("ignoresParents",
                                                                                          _ignoresParents);
}
