/*
 * Flattens the active tree into a list of entries and replays that list for each camera. Gather
 * fills _entries in tree order through Visit and Enter, storing with each entry the context it
 * inherits. Paint then opens a pass, picks the entries its camera sees and draws them into the
 * DrawList. Entries hold plain pointers to nodes and components, so the tree must stay as it is
 * from Gather to the last Paint.
 */
#include "engine/render/SceneWalk.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/Node.h"

#include <limits>

namespace {

// Stand in for a mask's missing back or front, which leaves its range open on that side.
constexpr SortKey FARTHEST{std::numeric_limits<int>::min()};
constexpr SortKey NEAREST{std::numeric_limits<int>::max()};

// A shape cuts the same however far its group has faded.
template <typename Function>
int PaintShape(DrawList& list, DrawContext context, const Node& node, float cutoff, Function draw)
{
    // The context is this function's own copy, so the entry keeps its faded alpha.
    context.alpha = 1;
    Painter painter(list, context, node.ToWorld(), {});
    list.BeginShape(cutoff);
    RunGuarded("drawing", [&] { draw(painter); });
    return list.EndShape();
}

} // namespace

void SceneWalk::Gather(const Node& root)
{
    _entries.clear();
    Visit(root, {});
}

void SceneWalk::Paint(const Camera& camera, const Rect& view, DrawList& list)
{
    const LayerMask layers = camera.SeenLayers();
    list.BeginPass(view);
    for (Entry& entry : _entries) {
        const Camera* only = entry.inherited.context.camera;
        // A clip holds for its subtree, whatever layer it is on itself.
        if (entry.clip || (only ? only == &camera : (entry.node->Layer() & layers) != 0))
            Paint(entry, list);
    }
    list.EndPass();
}

void SceneWalk::Visit(const Node& node, Inherited inherited)
{
    // Scopes go first, so they also hold for drawables that come before them among the node's
    // components. As `inherited` is a copy, nothing leaks to siblings.
    for (const auto& component : node.Components())
        if (const auto* scope = dynamic_cast<const DrawScope*>(component.get()); scope && scope->IsActive())
            Enter(*scope, inherited);

    for (const auto& component : node.Components()) {
        if (!component->IsActive() || inherited.context.alpha <= 0)
            continue;
        if (auto* drawable = dynamic_cast<Drawable*>(component.get()))
            _entries.push_back({.inherited = inherited, .node = &node, .drawable = drawable});
        else if (const auto* mask = dynamic_cast<const SpriteMask*>(component.get()); mask && mask->GetSprite())
            _entries.push_back({.inherited = inherited, .node = &node, .mask = mask});
    }

    for (int i = 0; i < node.ChildCount(); ++i)
        if (node.Child(i).IsActive())
            Visit(node.Child(i), inherited);
}

void SceneWalk::Enter(const DrawScope& scope, Inherited& inherited)
{
    // Kept to tell whether the scope changed the clip; an unchanged one needs no new entry.
    const ClipShape* outer = inherited.context.clipShape;
    RunGuarded("drawing", [&] { scope.Apply(inherited.context); });

    const ClipShape* clip = inherited.context.clipShape;
    if (clip == outer)
        return;
    // Pushed while clipEntry still names the outer clip, so the new shape is itself cut by that
    // one. With 5 entries present and outer clip 2, entry 5 keeps 2 and the subtree gets 5.
    if (clip)
        _entries.push_back({.inherited = inherited, .node = &scope.GetNode(), .clip = clip});
    // An index, because pointers into _entries would break when it grows.
    inherited.clipEntry = clip ? static_cast<int>(_entries.size()) - 1 : NO_CLIP;
}

void SceneWalk::Paint(Entry& entry, DrawList& list) const
{
    const auto& [context, clipEntry] = entry.inherited;
    // A clip's entry comes before those it cuts, so its shape is already set in this pass.
    list.SetClipShape(clipEntry == NO_CLIP ? DrawList::NO_SHAPE : _entries[clipEntry].shape);

    if (entry.drawable) {
        Painter painter(list, context, entry.node->ToWorld(), entry.drawable->GetSorting().Key());
        RunGuarded("drawing", [&] { entry.drawable->Draw(painter); });
    } else if (const SpriteMask* mask = entry.mask) {
        // Gather left out masks without a sprite, so the pointer can be followed here.
        const int shape = PaintShape(list, context, *entry.node, mask->cutoff,
                                     [&](Painter& painter) { painter.Draw(*mask->GetSprite(), Color::White()); });
        list.AddMask(shape, context.maskScope, mask->back ? mask->back->Key() : FARTHEST,
                     mask->front ? mask->front->Key() : NEAREST);
    } else if (entry.clip) {
        // Written anew in each pass, since the number belongs to the list being painted.
        entry.shape = PaintShape(list, context, *entry.node, SpriteMask::DEFAULT_CUTOFF,
                                 [&](Painter& painter) { entry.clip->DrawShape(painter); });
    }
}
