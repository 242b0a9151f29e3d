#include "engine/widgets/text/GlyphAtlas.h"

#include "engine/base/PerRun.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// A page holds the letters of many screens, so that a line of text seldom changes page and so ends a draw call.
// A new letter sends only its own area of the page to the graphics card again.
constexpr int PAGE_SIZE = 1024;
constexpr int GAP = 3;

constexpr std::array SIZES{16, 22, 30, 40, 54, 72, 96, 128, 176, 256};
// A letter is seldom drawn on whole pixels; a little more detail than the screen has makes up for that.
constexpr float OVERSAMPLING = 1.15f;
constexpr float REACH_STEPS_PER_EM = 100;

int SizeFor(float pixelSize)
{
    const auto found = std::ranges::find_if(SIZES, [&](float size) { return size >= pixelSize * OVERSAMPLING; });
    return found == SIZES.end() ? SIZES.back() : *found;
}

} // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t code, float pixelSize, float reach)
{
    const int size = SizeFor(pixelSize);
    const float steps = std::round(std::min(reach, GlyphShape::MAX_REACH) * REACH_STEPS_PER_EM);
    const auto [entry, isNew] = _glyphs.try_emplace({code, size, static_cast<int>(steps)});
    if (isNew)
        entry->second = Make(ShapeOf(code), static_cast<float>(size), steps / REACH_STEPS_PER_EM);
    return entry->second;
}

GlyphAtlas::Glyph GlyphAtlas::Make(const GlyphShape& shape, float pixelSize, float reach)
{
    if (shape.IsBlank())
        return {};

    const Vec2 min = glm::floor((shape.InkBounds().min - reach) * pixelSize) - 1.f;
    const Vec2 max = glm::ceil((shape.InkBounds().max + reach) * pixelSize) + 1.f;
    const glm::ivec2 size = glm::min(glm::ivec2(max - min), PAGE_SIZE - 2 * GAP);
    const glm::ivec2 corner = Reserve(size);

    Picture& page = _pages.back()->Edit({corner, corner + size});
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Vec2 point = (Vec2(min.x, max.y) + Vec2(x + 0.5f, -y - 0.5f)) / pixelSize;
            const float coverage = 0.5f + (reach - shape.DistanceAt(point)) * pixelSize;
            page.At(corner.x + x, corner.y + y).a = static_cast<std::uint8_t>(std::clamp(coverage, 0.f, 1.f) * 255);
        }
    }
    return {_pages.back().get(), {corner, corner + size}, {min / pixelSize, max / pixelSize}};
}

const GlyphShape& GlyphAtlas::ShapeOf(char32_t code)
{
    if (!_shapes.contains(code))
        _shapes.emplace(code, PerRun<Font>().Render(code));
    return _shapes.at(code);
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size)
{
    if (_cursor.x + size.x + GAP > PAGE_SIZE)
        _cursor = {GAP, _cursor.y + std::exchange(_shelfHeight, 0) + GAP};
    if (_pages.empty() || _cursor.y + size.y + GAP > PAGE_SIZE) {
        _pages.push_back(std::make_unique<Texture>(Picture(PAGE_SIZE, PAGE_SIZE, {255, 255, 255, 0})));
        _cursor = glm::ivec2(GAP);
        _shelfHeight = 0;
    }

    const glm::ivec2 corner = _cursor;
    _cursor.x += size.x + GAP;
    _shelfHeight = std::max(_shelfHeight, size.y);
    return corner;
}
