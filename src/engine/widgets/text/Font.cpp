#include "engine/widgets/text/Font.h"

#include "engine/content/Content.h"
#include "engine/widgets/text/Utf8.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>

namespace {

// The library measures in whole pixels, so it measures at a size where they do not matter.
constexpr int MEASURING_SIZE = 1000;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Library {
    Library() { TTF_Init(); }
    Library(const Library&) = delete;
    ~Library() { TTF_Quit(); }
};

Face Open(int size)
{
    const std::string file = Content::FileName("fonts/Bold.ttf");
    Face face(TTF_OpenFont(file.c_str(), size), TTF_CloseFont);
    if (!face)
        throw ContentError(file + ": " + TTF_GetError());
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

} // namespace

struct Font::State {
    Library library;
    Face measuring = Open(MEASURING_SIZE);
    Face drawing = Open(MASTER_SIZE);
    std::map<char32_t, float> advances;
    std::map<std::pair<char32_t, char32_t>, float> kernings;

    // Only shaped text has the font's kerning. Between two bars, ink that overhangs its advance does not count.
    float ShapedWidth(const std::string& text) const
    {
        int bare = 0;
        int filled = 0;
        TTF_SizeUTF8(measuring.get(), "||", &bare, nullptr);
        TTF_SizeUTF8(measuring.get(), ("|" + text + "|").c_str(), &filled, nullptr);
        return static_cast<float>(filled - bare) / MEASURING_SIZE;
    }
};

Font::Font() : _state(std::make_unique<State>()) {}

Font::~Font() = default;

bool Font::Has(char32_t code) const
{
    return TTF_GlyphIsProvided32(_state->measuring.get(), code) != 0;
}

float Font::Advance(char32_t code)
{
    const auto [entry, isNew] = _state->advances.try_emplace(code);
    if (isNew)
        entry->second = _state->ShapedWidth(Utf8::Encode(code));
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right)
{
    const auto [entry, isNew] = _state->kernings.try_emplace({left, right});
    // The pairs that start with an f would be measured as ligatures, which are not drawn.
    if (isNew && !(left == 'f' && (right == 'f' || right == 'i' || right == 'l')))
        entry->second = _state->ShapedWidth(Utf8::Encode(left) + Utf8::Encode(right)) - Advance(left) - Advance(right);
    return entry->second;
}

Font::Master Font::Render(char32_t code) const
{
    TTF_Font* face = _state->drawing.get();
    const Surface surface(TTF_RenderGlyph32_Blended(face, code, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface)
        return {};

    // The surface starts at the pen and the ascent, or further out where the ink does.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(face, code, &left, nullptr, nullptr, &top, nullptr);
    Master master{Picture(surface->w, surface->h), Vec2(std::max(-left, 0), std::max(top, TTF_FontAscent(face)))};

    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const Uint32*>(surface->pixels) + y * surface->pitch / sizeof(Uint32);
        for (int x = 0; x < surface->w; ++x)
            master.picture.At(x, y) = {255, 255, 255, static_cast<Uint8>(row[x] >> surface->format->Ashift)};
    }
    return master;
}
