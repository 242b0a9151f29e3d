#pragma once

#include "engine/render/DrawContext.h"
#include "engine/render/Sprite.h"

class DrawList;

// How a sprite answers to the sprite masks whose range covers it.
enum class Masking { None, Inside, Outside };

// What a drawable draws with. It only takes notes: sorting, clipping, group alpha and batching come afterwards,
// so textures must outlive the call that drew them. Rectangles are in the painter's current space, y up.
class Painter {
public:
    struct Line {
        Vec2 from{0}, to{0};
    };

    Painter(DrawList& list, const DrawContext& context, const Affine& toWorld, SortKey sorting);

    const DrawContext& Context() const { return _context; }
    // The length of a design pixel in the node's units: 1 on a canvas, a hundredth in the world.
    float PixelSize() const { return _context.PixelSize(); }
    // How many pixels of the screen or capture a unit of the current space covers.
    float TargetScale() const;

    // State for what is drawn next. The transform leads into the node's space, and replaces the last one.
    void SetTransform(const Affine& toNode);
    // Another order in the same sorting layer. It has no effect on a canvas.
    void SetOrder(int order);
    void SetMasking(Masking masking) { _masking = masking; }
    // Keeps only what is to the left of the line.
    void SetCut(std::optional<Line> line);

    // At its own size with its pivot on the origin, or stretched over a rectangle.
    void Draw(const Sprite& sprite, Color color);
    void Draw(const Sprite& sprite, const Rect& rect, Color color);
    // Only `part` of the stretched sprite, given as fractions of the rectangle from its bottom left.
    void DrawPart(const Sprite& sprite, const Rect& rect, const Rect& part, Color color);
    // Nine-sliced. Borders are `borderScale` times their own size, and shrink where the rectangle is too small.
    void DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale = 1);
    // Repeated at `tileScale` times its own size from the bottom left, and cut at the top and right.
    void DrawTiled(const Sprite& sprite, const Rect& rect, Color color, float tileScale = 1);

    // A plain colour, and a piece of any texture: `source` is in its pixels from the top left.
    void Fill(const Rect& rect, Color color);
    void Draw(const Texture& texture, const Rect& source, const Rect& rect, Color color);

private:
    void DrawRegion(const Sprite& sprite, const Rect& region, const Rect& rect, Color color, bool hardEdged = false);
    void Add(const Texture* texture, const Rect& source, const Rect& rect, const Rect& solid, Color color,
             bool hardEdged = false);

    DrawList& _list;
    const DrawContext& _context;
    Affine _nodeToTarget;
    Affine _toTarget;
    SortKey _sorting;
    Masking _masking = Masking::None;
    std::optional<Line> _cut;
};
