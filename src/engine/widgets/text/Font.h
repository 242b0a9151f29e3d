#pragma once

#include "engine/render/Picture.h"

#include <memory>

// The game's one typeface: its measures in ems, and its letters as large master pictures.
// It needs no graphics context. Reach it through `PerRun<Font>()`.
class Font {
public:
    static constexpr float CAP_HEIGHT = 0.7f;
    static constexpr float LINE_HEIGHT = 1.2f;
    // The pixels to an em of a master.
    static constexpr int MASTER_SIZE = 128;

    // A letter in white, and the pen's place on the baseline in pixels from the picture's top left.
    struct Master {
        Picture picture;
        Vec2 pen{0};
    };

    // Throws a ContentError when the font file cannot be read.
    Font();
    ~Font();

    bool Has(char32_t code) const;
    float Advance(char32_t code);
    float Kerning(char32_t left, char32_t right);
    Master Render(char32_t code) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};
