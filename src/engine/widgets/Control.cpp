/*
 * Decides whether a control may act, from its own state and the canvas groups above it.
 */
#include "engine/widgets/Control.h"

#include "engine/content/Fields.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/input/TouchMap.h"

bool Control::IsUsable() const
{
    // The walk starts at the own node, so a group beside the control counts. A group that ignores
    // its parents is still asked itself before the walk stops.
    for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
        const Ref<CanvasGroup> group = node->Get<CanvasGroup>();
        if (!group || !group->IsActive())
            continue;
        if (!group->IsInteractable())
            return false;
        if (group->IgnoresParents())
            break;
    }
    return IsActive() && _interactable;
}

void Control::Describe(Fields& fields)
{
    fields("interactable", _interactable);
}

void Control::OnCreate()
{
    if (TakesPresses())
        MakeGraphicTakeTouches(GetNode());
}
