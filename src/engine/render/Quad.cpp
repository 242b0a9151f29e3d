#include "engine/render/Quad.h"

#include "engine/render/Rects.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Rect UNIT_SQUARE{Vec2(0), Vec2(1)};
// In pixels, over a whole side.
constexpr float TOLERANCE = 0.02f;
// Bilinear filtering sees every texel of a picture that is shrunk by up to about a half, and is sharper there than
// the next level would be.
constexpr float MAX_TEXELS_PER_PIXEL = 2.15f;
// Feathering costs a draw call, which a shower of confetti cannot afford.
constexpr float MIN_FEATHERED_AREA = 64 * 64;
// Breaks the tie of an edge that runs through the centres of pixels the same way for both quads that share it.
constexpr float ROUNDING = 0.49f;

// The pixels whose centres are inside.
Rect Snapped(const Rect& rect)
{
    return {glm::floor(rect.min + ROUNDING), glm::floor(rect.max + ROUNDING)};
}

float TexelSize(int level)
{
    return static_cast<float>(1 << level);
}

// By the axis that is shrunk least, so that a squashed sprite or a slice's thin middle does not blur.
int LevelFor(const Quad& quad)
{
    const Vec2 density = quad.source.Size() / Vec2(Length(quad.placement.xAxis), Length(quad.placement.yAxis));
    int level = 0;
    while (std::min(density.x, density.y) > MAX_TEXELS_PER_PIXEL * TexelSize(level) &&
           level < quad.sampling.texture->LastLevel())
        ++level;
    return level;
}

// A backdrop of which some level has one texel to a pixel is moved onto the pixel grid and copied, in half the time
// that filtering takes. Smaller things are not, because they would be seen to move in steps.
void CopyIfExact(Quad& quad)
{
    const Vec2 size(quad.placement.xAxis.x, quad.placement.yAxis.y);
    for (int level = 0; level <= quad.sampling.texture->LastLevel(); ++level) {
        if (Distance(quad.source.Size() / TexelSize(level), size) > TOLERANCE)
            continue;
        const Vec2 grid = quad.placement.origin + Vec2(-quad.source.min.x, quad.source.max.y) / TexelSize(level);
        quad.placement.origin += glm::round(grid) - grid;
        quad.sampling.level = level;
        quad.sampling.filtered = false;
    }
}

// Where a solid part ends inside the quad, filtering lets its surroundings in: those edges move in by a texel.
Rect SolidPixels(const Quad& quad, Rect solid)
{
    if (quad.sampling.texture) {
        const Vec2 texel = TexelSize(quad.sampling.level) / quad.source.Size();
        for (int axis = 0; axis < 2; ++axis) {
            solid.min[axis] += solid.min[axis] > 0 ? texel[axis] : 0;
            solid.max[axis] -= solid.max[axis] < 1 ? texel[axis] : 0;
        }
    }
    return Rects::IsEmpty(solid) ? Rect() : Snapped(quad.placement.Bounds(solid));
}

} // namespace

void Quad::Fit(const Rect& target, const Rect& unitSolid)
{
    if (!std::isnormal(placement.Determinant()))
        return;

    upright = std::abs(placement.xAxis.y) + std::abs(placement.yAxis.x) < TOLERANCE;
    feathered = feathered && !upright && std::abs(placement.Determinant()) >= MIN_FEATHERED_AREA;
    if (sampling.texture) {
        sampling.level = LevelFor(*this);
        if (upright && placement.xAxis.x + TOLERANCE >= target.Size().x)
            CopyIfExact(*this);
    }

    const Rect bounds = placement.Bounds(UNIT_SQUARE);
    visible = Rects::Common(upright ? Snapped(bounds) : Rect{glm::floor(bounds.min), glm::ceil(bounds.max)}, target);
    if (upright && color.a == 255)
        solid = SolidPixels(*this, unitSolid);
}

void Quad::ClipTo(const Rect& area)
{
    visible = Rects::Common(visible, Snapped(area));
}

Affine Quad::UnitToUv() const
{
    if (!sampling.texture)
        return {};
    const Vec2 whole = sampling.texture->Size();
    const Vec2 size = source.Size() / whole;
    return {{size.x, 0}, {0, -size.y}, Vec2(source.min.x, source.max.y) / whole};
}
