#include "engine/render/DrawContext.h"

#include "engine/render/Rects.h"
#include "engine/scene/Node.h"

void DrawContext::ClipTo(const Rect& worldRect)
{
    const Rect drawn = warp.Bounds(worldRect);
    clip = clip ? Rects::Common(*clip, drawn) : drawn;
}

DrawContext DrawContext::Of(const Node& node)
{
    const Ref<Node> parent = node.Parent();
    DrawContext context = parent ? Of(*parent) : DrawContext();
    for (const auto& component : node.Components()) {
        // Enabled rather than active, so that a screen can measure itself before it is shown.
        const auto* scope = dynamic_cast<const DrawScope*>(component.get());
        if (scope && scope->IsEnabled())
            scope->Apply(context);
    }
    return context;
}
