/*
 * Lets a tool on the dish be pressed once: the press turns its colliders off and reports to the
 * running minigame, and `SetReady` arms it again.
 */
#include "minigames/base/TapTool.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "minigames/base/BaseGamePlay.h"
#include "ui/effects/ZoomEffects.h"

namespace GamePlay {

namespace {

void EnableColliders(const Node& node, bool enabled)
{
    for (const auto& component : node.Components())
        if (dynamic_cast<Collider*>(component.get()))
            component->SetEnabled(enabled);
}

} // namespace

void TapTool::SetReady(Node& tool, bool isReady)
{
    EnableColliders(tool, isReady);
    if (const Ref<AutoZoomUI> pulse = tool.Get<AutoZoomUI>())
        pulse->SetEnabled(isReady);
}

void TapTool::OnPress(const PointerEvent&)
{
    // Off before the minigame hears of it, so that `OnTapTool` may make the tool ready again.
    EnableColliders(GetNode(), false);
    if (const Ref<BaseGamePlay> minigame = BaseGamePlay::Running())
        minigame->OnTapTool();
}

} // namespace GamePlay
