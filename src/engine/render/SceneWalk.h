#pragma once

#include "engine/render/DrawContext.h"

class Drawable;
class DrawList;
class SpriteMask;

// One walk through the active tree, remembering what draws and what it inherits.
// Each camera then paints its share of that into a draw list.
class SceneWalk {
public:
    void Gather(const Node& root);
    void Paint(const Camera& camera, const Rect& view, DrawList& list);

private:
    static constexpr int NO_CLIP = -1;

    // What a node hands down: its context, and the entry of the shape that cuts it.
    struct Inherited {
        DrawContext context;
        int clipEntry = NO_CLIP;
    };

    // Exactly one of the three things that can be painted.
    struct Entry {
        Inherited inherited;
        const Node* node = nullptr;
        Drawable* drawable = nullptr;
        const SpriteMask* mask = nullptr;
        const ClipShape* clip = nullptr;
        // Where the list of the current pass has the clip.
        int shape = 0;
    };

    void Visit(const Node& node, Inherited inherited);
    void Enter(const DrawScope& scope, Inherited& inherited);
    void Paint(Entry& entry, DrawList& list) const;

    std::vector<Entry> _entries;
};
