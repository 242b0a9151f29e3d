/*
 * Walks the active scene tree once and records each box that takes touches, with the clip, camera
 * rank, sorting and shielding in force there. The queries then scan that list, whose tree order
 * settles ties. The records hold plain pointers to boxes and graphics, so a map must not outlive a
 * change to the tree.
 */
#include "engine/widgets/input/TouchMap.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Clip.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/TouchShield.h"
#include "engine/widgets/input/Listeners.h"

#include <algorithm>
#include <tuple>

namespace {

// How far to the front the last camera that draws the node is; nothing when none does.
std::optional<int> CameraRank(const Node& node, const DrawContext& context)
{
    // Searched from the end, the frontmost camera. A camera set in the context is the only one
    // that counts; otherwise any that sees the node's layer will do.
    const auto& cameras = Camera::OnScreen();
    for (int rank = static_cast<int>(cameras.size()) - 1; rank >= 0; --rank)
        if (context.camera ? context.camera == cameras[rank] : (cameras[rank]->SeenLayers() & node.Layer()) != 0)
            return rank;
    return std::nullopt;
}

LayerMask LayersOnScreen()
{
    LayerMask layers = 0;
    for (const Camera* camera : Camera::OnScreen())
        layers |= camera->SeenLayers();
    return layers;
}

bool TakesTouches(Box& box, const Graphic* graphic)
{
    // Scaled to nothing, a box would have every point of the world at its origin.
    if (box.ToWorld().Determinant() == 0)
        return false;
    // A graphic decides alone, even if the node has listeners. Without one, the box must have
    // something listening.
    if (graphic)
        return graphic->IsActive() && graphic->TakesTouches();
    return PressListeners::On(box) || DragListeners::On(box);
}

} // namespace

bool TouchMap::Surface::Contains(Vec2 point) const
{
    if (clip && !clip->Contains(point))
        return false;
    // The point goes into the box's own space, so a rotated or scaled box is tested correctly.
    return graphic ? graphic->Contains(point) : box->LocalRect().Contains(box->ToLocal(point));
}

TouchMap::TouchMap()
{
    Visit(Scene::Root(), {}, false);
}

// The context and the shield flag are passed by value, so what a node adds reaches its descendants
// but not its siblings.
void TouchMap::Visit(Node& node, DrawContext context, bool shields)
{
    for (const auto& owned : node.Components()) {
        const Component* component = owned.get();
        if (!component->IsActive())
            continue;
        // Leaves out the node and everything under it.
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component); group && !group->TakesTouches())
            return;
        if (const auto* canvas = dynamic_cast<const Canvas*>(component))
            canvas->Apply(context);
        else if (const auto* clip = dynamic_cast<const Clip*>(component))
            context.ClipTo(clip->WorldBounds());
        else if (dynamic_cast<const TouchShield*>(component))
            shields = true;
    }

    // Comes after the loop, so the node's own canvas, clip and shield already apply to it.
    if (Box* box = node.AsBox(); box && context.onCanvas) {
        const Graphic* graphic = node.Get<Graphic>().Get();
        if (TakesTouches(*box, graphic))
            if (const std::optional<int> rank = CameraRank(node, context))
                _surfaces.push_back({box, graphic, context.clip, *rank, context.sorting, shields});
    }

    for (int i = 0; i < node.ChildCount(); ++i)
        if (node.Child(i).IsActive())
            Visit(node.Child(i), context, shields);
}

Ref<Node> TouchMap::ElementAt(Vec2 point) const
{
    const Surface* top = nullptr;
    for (const Surface& surface : _surfaces) {
        // Camera rank decides before sorting: rank 1 beats rank 0 whatever their sorting. On a
        // full tie the later surface wins, so a child beats its parent.
        const bool isBehind =
            top && std::tie(surface.cameraRank, surface.sorting) < std::tie(top->cameraRank, top->sorting);
        if (!isBehind && surface.Contains(point))
            top = &surface;
    }
    return top ? top->box : nullptr;
}

Ref<Node> TouchMap::ColliderAt(Vec2 point) const
{
    // A shield counts wherever it contains the point, even beneath another surface.
    if (IsShieldedAt(point))
        return {};
    // Colliders on layers that no camera on screen sees are left out.
    const Ref<Collider> collider = Physics::PressableAt(point, LayersOnScreen());
    return collider ? &collider->GetNode() : nullptr;
}

bool TouchMap::IsShieldedAt(Vec2 point) const
{
    return std::ranges::any_of(_surfaces,
                               [&](const Surface& surface) { return surface.shields && surface.Contains(point); });
}

void MakeGraphicTakeTouches(const Node& node)
{
    if (const Ref<Graphic> graphic = node.Get<Graphic>())
        graphic->SetTakesTouches(true);
}
