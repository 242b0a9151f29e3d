#include "engine/render/Batcher.h"

#include "engine/base/Backwards.h"
#include "engine/render/Rects.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Fewer pixels than this are not worth more triangles or another draw call.
constexpr float MIN_SAVED_AREA = 100 * 100;

// Visits the up to four rectangles that are left of `area` without `hole`, which lies within it.
template <typename Visit>
void ForEachAround(const Rect& area, const Rect& hole, Visit visit)
{
    const std::array<Rect, 4> sides{{{area.min, {area.max.x, hole.min.y}},
                                     {{area.min.x, hole.max.y}, area.max},
                                     {{area.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
                                     {{hole.max.x, hole.min.y}, {area.max.x, hole.max.y}}}};
    for (const Rect& side : sides)
        if (!Rects::IsEmpty(side))
            visit(side);
}

Rect SolidWithin(const Quad& quad, const Rect& area)
{
    return quad.stencil == Quad::NO_STENCIL ? Rects::Common(quad.solid, area) : Rect();
}

// A convex outline: a quad, and a corner more for each side that has cut it.
struct Outline {
    std::array<Vec2, 12> corners;
    int count = 0;

    void Add(Vec2 corner) { corners[count++] = corner; }

    // Keeps the side of a horizontal or vertical line that `direction` points to.
    Outline Cut(int axis, float line, float direction) const
    {
        Outline kept;
        for (int i = 0; i < count; ++i) {
            const Vec2 from = corners[i];
            const Vec2 to = corners[(i + 1) % count];
            const bool inside = (from[axis] - line) * direction >= 0;
            if (inside)
                kept.Add(from);
            if (inside != ((to[axis] - line) * direction >= 0)) {
                Vec2 crossing = Lerp(from, to, (line - from[axis]) / (to[axis] - from[axis]));
                crossing[axis] = line;
                kept.Add(crossing);
            }
        }
        return kept;
    }

    // Keeps the left of any line, by cutting in a space where that line is the x axis.
    Outline Cut(const Painter::Line& line) const
    {
        const Vec2 along = line.to - line.from;
        const Affine fromLine{along, {-along.y, along.x}, line.from};
        return Mapped(fromLine.Inverse()).Cut(1, 0, 1).Mapped(fromLine);
    }

    Outline Mapped(const Affine& transform) const
    {
        Outline mapped;
        for (int i = 0; i < count; ++i)
            mapped.Add(transform.Point(corners[i]));
        return mapped;
    }
};

// Clipping the geometry, unlike a scissor, does not end a batch.
Outline OutlineOf(const Quad& quad, const Rect& area)
{
    Outline outline;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        outline.Add(quad.upright ? area.PointAt(corner) : quad.placement.Point(corner));
    if (!quad.upright)
        for (int axis = 0; axis < 2; ++axis)
            outline = outline.Cut(axis, area.min[axis], 1).Cut(axis, area.max[axis], -1);
    return quad.cut ? outline.Cut(*quad.cut) : outline;
}

// A mask or a smoothed edge reads its own texture at the level of the call, so only plain quads mix levels.
bool MixesLevels(const Quad& quad)
{
    return quad.stencil == Quad::NO_STENCIL && !quad.feathered;
}

bool DrawAlike(const Quad& a, const Quad& b)
{
    if (a.feathered || b.feathered)
        return &a == &b;
    return a.sampling.texture == b.sampling.texture && a.sampling.filtered == b.sampling.filtered &&
           (a.sampling.level == b.sampling.level || MixesLevels(a)) && a.stencil == b.stencil &&
           (a.masking == Masking::Outside) == (b.masking == Masking::Outside);
}

} // namespace

void Batcher::Build(const DrawList& list)
{
    CutIntoPieces(list.Quads());
    // Where covers meet, the one in front is drawn; so one that holds the whole target leaves no pixel unpainted.
    _coversTarget =
        std::ranges::any_of(_covers, [&](const Rect& cover) { return Rects::Covers(cover, list.Target()); });

    _groups.clear();
    for (int index = static_cast<int>(_pieces.size()) - 1; index >= 0; --index)
        JoinGroup(index);

    _vertices.clear();
    _calls.clear();
    _markedStencil = Quad::NO_STENCIL;
    _stencilValue = 0;
    for (const Group& group : _groups) {
        const State state = BeginGroup(list, _pieces[group.first]);
        for (int index = group.first; index != NONE; index = _pieces[index].nextInGroup)
            Emit(state, *_pieces[index].quad, _pieces[index].area);
    }
}

// From front to back, so that each quad meets everything that covers it.
void Batcher::CutIntoPieces(std::span<const Quad> quads)
{
    _covers.clear();
    _pieces.clear();
    for (const Quad& quad : Backwards(quads)) {
        if (Rects::IsEmpty(quad.visible))
            continue;
        AddUncovered(quad, quad.visible, 0);
        if (const Rect solid = SolidWithin(quad, quad.visible); Rects::Area(solid) >= MIN_SAVED_AREA)
            _covers.push_back(solid);
    }
}

void Batcher::AddUncovered(const Quad& quad, const Rect& area, std::size_t firstCover)
{
    for (std::size_t cover = firstCover; cover < _covers.size(); ++cover) {
        const Rect hidden = Rects::Common(_covers[cover], area);
        if (hidden == area || Rects::Area(hidden) >= MIN_SAVED_AREA) {
            ForEachAround(area, hidden, [&](const Rect& rest) { AddUncovered(quad, rest, cover + 1); });
            return;
        }
    }
    AddPieces(quad, area);
}

void Batcher::AddPieces(const Quad& quad, const Rect& area)
{
    const Rect solid = SolidWithin(quad, area);
    if (Rects::Area(solid) < MIN_SAVED_AREA) {
        _pieces.push_back({&quad, area, false});
        return;
    }
    ForEachAround(area, solid, [&](const Rect& rim) { _pieces.push_back({&quad, rim, false}); });
    _pieces.push_back({&quad, solid, true});
}

// A piece may be drawn earlier, with others of its kind, as long as it passes nothing that it overlaps.
void Batcher::JoinGroup(int index)
{
    const Piece& piece = _pieces[index];
    for (Group& group : Backwards(_groups)) {
        const Piece& first = _pieces[group.first];
        if (first.opaque == piece.opaque && DrawAlike(*first.quad, *piece.quad)) {
            _pieces[std::exchange(group.last, index)].nextInGroup = index;
            group.bounds = Rects::Around(group.bounds, piece.area);
            return;
        }
        if (Overlaps(group, piece.area))
            break;
    }
    _groups.push_back({index, index, piece.area});
}

bool Batcher::Overlaps(const Group& group, const Rect& area) const
{
    if (!Rects::Overlap(group.bounds, area))
        return false;
    for (int index = group.first; index != NONE; index = _pieces[index].nextInGroup)
        if (Rects::Overlap(_pieces[index].area, area))
            return true;
    return false;
}

Batcher::State Batcher::BeginGroup(const DrawList& list, const Piece& first)
{
    const Quad& quad = *first.quad;
    State state{first.opaque ? State::Mode::Replace : State::Mode::Blend, quad.sampling};
    state.feathered = quad.feathered ? &quad : nullptr;
    if (MixesLevels(quad))
        state.sampling.level = 0;
    if (quad.stencil == Quad::NO_STENCIL)
        return state;

    state.outside = quad.masking == Masking::Outside;
    const std::span<const int> shapes = list.ShapesOf(quad.stencil);
    const DrawList::Shape& shape = list.GetShape(shapes.front());
    const Quad& mask = list.QuadsOf(shape).front();
    if (shapes.size() == 1 && shape.quadCount == 1 && mask.sampling.texture) {
        state.mask = &mask;
        state.cutoff = shape.cutoff;
    } else {
        MarkStencil(list, quad.stencil);
        state.stencilValue = _stencilValue;
    }
    return state;
}

void Batcher::MarkStencil(const DrawList& list, int stencil)
{
    if (std::exchange(_markedStencil, stencil) == stencil)
        return;

    // A fresh value saves wiping the stencil before.
    ++_stencilValue;
    for (const int index : list.ShapesOf(stencil)) {
        const DrawList::Shape& shape = list.GetShape(index);
        for (const Quad& quad : list.QuadsOf(shape))
            Emit({.mode = State::Mode::Mark,
                  .sampling = quad.sampling,
                  .stencilValue = _stencilValue,
                  .cutoff = shape.cutoff},
                 quad, quad.visible);
    }
}

void Batcher::Emit(const State& state, const Quad& quad, const Rect& area)
{
    const int level = quad.sampling.level;
    if (_calls.empty() || _calls.back().state != state)
        _calls.push_back({state, static_cast<int>(_vertices.size()), 0, level});
    Call& call = _calls.back();
    if (call.level != level)
        call.level = MIXED_LEVELS;

    const Outline outline = OutlineOf(quad, area);
    const Affine toUv = quad.UnitToUv() * quad.placement.Inverse();
    for (int i = 2; i < outline.count; ++i)
        for (const Vec2 corner : {outline.corners[0], outline.corners[i - 1], outline.corners[i]})
            _vertices.push_back({corner, toUv.Point(corner), quad.color, static_cast<float>(level)});
    call.vertexCount = static_cast<int>(_vertices.size()) - call.firstVertex;
}
