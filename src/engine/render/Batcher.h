#pragma once

#include "engine/render/DrawList.h"

// Turns a draw list into as few pixels and draw calls as will show the same picture:
// it cuts away what is covered, sets opaque parts apart, and groups what does not overlap.
class Batcher {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Pixel color;
        // The texture's level, where one call shows several.
        float level;
    };

    // What the triangles of one draw call have in common.
    struct State {
        // A mark writes `stencilValue` where its texture passes the cutoff; the others test for it, if it is not 0.
        enum class Mode { Blend, Replace, Mark };

        Mode mode = Mode::Blend;
        Sampling sampling;
        int stencilValue = 0;
        // A stencil of one sprite is read in the shader instead, which gives it a smooth edge.
        const Quad* mask = nullptr;
        bool outside = false;
        const Quad* feathered = nullptr;
        float cutoff = 0;

        bool operator==(const State&) const = default;
    };

    // A call whose quads are of one texture at several levels has the shader pick each vertex's.
    static constexpr int MIXED_LEVELS = -1;

    struct Call {
        State state;
        int firstVertex = 0, vertexCount = 0;
        int level = 0;
    };

    void Build(const DrawList& list);

    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const Call> Calls() const { return _calls; }
    // Whether opaque pieces are drawn over every pixel of the target, so that what was there before does not show.
    bool CoversTarget() const { return _coversTarget; }

private:
    static constexpr int NONE = -1;

    // The part of a quad within a rectangle of pixels.
    struct Piece {
        const Quad* quad;
        Rect area;
        bool opaque;
        int nextInGroup = NONE;
    };

    struct Group {
        int first, last;
        Rect bounds;
    };

    void CutIntoPieces(std::span<const Quad> quads);
    void AddUncovered(const Quad& quad, const Rect& area, std::size_t firstCover);
    void AddPieces(const Quad& quad, const Rect& area);
    void JoinGroup(int index);
    bool Overlaps(const Group& group, const Rect& area) const;

    State BeginGroup(const DrawList& list, const Piece& first);
    void MarkStencil(const DrawList& list, int stencil);
    void Emit(const State& state, const Quad& quad, const Rect& area);

    std::vector<Rect> _covers;
    std::vector<Piece> _pieces;
    std::vector<Group> _groups;
    std::vector<Vertex> _vertices;
    std::vector<Call> _calls;
    int _markedStencil = Quad::NO_STENCIL;
    int _stencilValue = 0;
    bool _coversTarget = false;
};
