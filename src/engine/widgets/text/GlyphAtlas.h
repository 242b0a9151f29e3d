#pragma once

#include "engine/render/Texture.h"
#include "engine/widgets/text/GlyphShape.h"

#include <map>
#include <tuple>

// White letters in textures, made when they are first asked for. Reach it through `PerRun<GlyphAtlas>()`.
// Sizes come in steps and all show the same shape, so a text that is scaled stays sharp and does not wobble.
class GlyphAtlas {
public:
    struct Glyph {
        // None for a letter without ink.
        const Texture* texture = nullptr;
        // In the texture's pixels, and in ems from the pen.
        Rect source;
        Rect bounds;
    };

    // A letter for showing at `pixelSize` pixels to the em, grown all round by `reach` ems.
    const Glyph& Get(char32_t code, float pixelSize, float reach);

private:
    Glyph Make(const GlyphShape& shape, float pixelSize, float reach);
    const GlyphShape& ShapeOf(char32_t code);
    // A free corner on the last page.
    glm::ivec2 Reserve(glm::ivec2 size);

    std::map<char32_t, GlyphShape> _shapes;
    std::map<std::tuple<char32_t, int, int>, Glyph> _glyphs;

    std::vector<std::unique_ptr<Texture>> _pages;
    glm::ivec2 _cursor{0};
    int _shelfHeight = 0;
};
