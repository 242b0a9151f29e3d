#pragma once

#include "engine/render/Quad.h"

#include <span>

// Everything that one frame or capture shows, camera after camera and from back to front.
// It keeps its memory from one frame to the next.
class DrawList {
public:
    // Quads that are not seen themselves, but let others through where they are more opaque than the cutoff.
    struct Shape {
        int firstQuad = 0, quadCount = 0;
        float cutoff = 0;
        Rect bounds;
    };

    void Clear(Vec2 targetSize);

    // Ending a camera's pass puts its quads in order and applies its masks.
    void BeginPass(const Rect& view);
    void EndPass();
    const Affine& WorldToTarget() const { return _worldToTarget; }

    // `solid` is the opaque part of the unit square.
    void Add(Quad quad, const Rect& solid, const DrawContext& context);

    // What is added between these two is a shape, for use as a mask or as a clip.
    void BeginShape(float cutoff);
    int EndShape();
    void AddMask(int shape, const Component* scope, SortKey back, SortKey front);
    // Cuts what is added next, shapes included, to a shape; NO_SHAPE stops that.
    static constexpr int NO_SHAPE = -1;
    void SetClipShape(int shape) { _clipShape = shape; }

    const Rect& Target() const { return _target; }
    std::span<const Quad> Quads() const { return _quads; }
    // A stencil is the union of some shapes.
    std::span<const int> ShapesOf(int stencil) const;
    const Shape& GetShape(int shape) const { return _shapes[shape]; }
    std::span<const Quad> QuadsOf(const Shape& shape) const;

private:
    struct Mask {
        int shape;
        const Component* scope;
        SortKey back, front;
    };
    struct Stencil {
        int firstShape, shapeCount;
    };

    void ApplyMasks(Quad& quad);
    void Restrict(Quad& quad, std::span<const int> shapes);
    int StencilOf(std::span<const int> shapes);

    Rect _target;
    Affine _worldToTarget;
    std::vector<Quad> _quads;
    std::size_t _passStart = 0;

    std::vector<Quad> _shapeQuads;
    std::vector<Shape> _shapes;
    bool _inShape = false;
    int _clipShape = NO_SHAPE;

    std::vector<Mask> _masks;
    std::vector<int> _covering;
    std::vector<Stencil> _stencils;
    std::vector<int> _stencilShapes;
};
