#pragma once

#include <limits>
#include <string_view>
#include <vector>

// UTF-8 text set in lines, with kerning. Lengths are ems: multiples of the font size.
// Lines end at a line feed, and at the last space that fits; a word wider than a line stays whole unless it may be
// split.
class TextBlock {
public:
    static constexpr float NO_LIMIT = std::numeric_limits<float>::infinity();

    struct Letter {
        char32_t code = 0;
        std::size_t byte = 0;
        float x = 0;
    };

    struct Line {
        std::vector<Letter> letters;
        std::size_t endByte = 0;
        float width = 0;
    };

    explicit TextBlock(std::string_view text = {}, float maxWidth = NO_LIMIT, bool splitWords = false);

    // There is always a line, if only an empty one.
    const std::vector<Line>& Lines() const { return _lines; }
    float Width() const;

private:
    std::vector<Line> _lines;
};
