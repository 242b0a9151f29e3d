#include "engine/widgets/text/TextBlock.h"

#include "engine/base/PerRun.h"
#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/Utf8.h"

#include <algorithm>

namespace {

// A box that was sized to its text must not wrap it over a rounding error.
constexpr float TOLERANCE = 1e-3f;

char32_t Printable(const Font& font, char32_t code)
{
    if (code < ' ')
        return ' ';
    return font.Has(code) ? code : '?';
}

// Sets the line that starts at `byte`, and moves that to where the next one starts.
TextBlock::Line SetLine(std::string_view text, std::size_t& byte, float maxWidth, bool splitWords)
{
    Font& font = PerRun<Font>();
    TextBlock::Line line;
    std::size_t lastSpace = 0;

    while (byte < text.size() && text[byte] != '\n') {
        const std::size_t start = byte;
        const char32_t code = Printable(font, Utf8::Next(text, byte));
        const float x = line.letters.empty() ? 0 : line.width + font.Kerning(line.letters.back().code, code);
        const float end = x + font.Advance(code);

        if (code == ' ') {
            lastSpace = line.letters.size();
        } else if (end > maxWidth + TOLERANCE && lastSpace > 0) {
            line.width = line.letters[lastSpace].x;
            line.endByte = line.letters[lastSpace].byte;
            line.letters.resize(lastSpace);
            byte = line.endByte + 1;
            return line;
        } else if (end > maxWidth + TOLERANCE && splitWords && !line.letters.empty()) {
            line.endByte = byte = start;
            return line;
        }
        line.letters.push_back({code, start, x});
        line.width = end;
    }
    line.endByte = byte++;
    return line;
}

} // namespace

TextBlock::TextBlock(std::string_view text, float maxWidth, bool splitWords)
{
    for (std::size_t byte = 0; byte <= text.size();)
        _lines.push_back(SetLine(text, byte, maxWidth, splitWords));
}

float TextBlock::Width() const
{
    return std::ranges::max_element(_lines, {}, &Line::width)->width;
}
