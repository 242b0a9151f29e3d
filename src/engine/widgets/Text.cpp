/*
 * Arranges a string into lines that fit its box and paints them as glyphs from an atlas. Layout
 * works in ems, and the drawn font size turns them into the box's units. Drawing, carets and
 * preferred sizes all go through Arranged, which keeps one arrangement until the box's size or a
 * setting that shapes the text changes; SetText drops it, since the text is not among the
 * constraints compared.
 */
#include "engine/widgets/Text.h"

#include "engine/base/PerRun.h"
#include "engine/content/Fields.h"
#include "engine/render/Painter.h"
#include "engine/widgets/text/GlyphAtlas.h"

#include <algorithm>

namespace {

// In ems. Letters are drawn a little heavier than the font has them.
constexpr float WEIGHT = 0.02f;
constexpr float MAX_OUTLINE = 0.2f;
// A line's ink is lower than its pitch, so a snug box need not shrink it.
constexpr float INK_HEIGHT = 0.9f;

constexpr float SHRINK_STEP = 0.95f;
// Wrapped text shrinks this far to keep a long word whole, and gives up on fitting at the second.
constexpr float WHOLE_WORDS_SCALE = 0.6f;
constexpr float SMALLEST_SCALE = 0.1f;

// From the first baseline to the last, in ems.
float BaselineSpan(const TextBlock& block, float lineSpacing)
{
    return static_cast<float>(block.Lines().size() - 1) * Font::LINE_HEIGHT * lineSpacing;
}

float LargestSizeWithin(Vec2 room, const TextBlock& block, float lineSpacing)
{
    constexpr float TOLERANCE = 1.001f;
    const float byHeight = room.y / (BaselineSpan(block, lineSpacing) + INK_HEIGHT);
    return TOLERANCE * (block.Width() > 0 ? std::min(room.x / block.Width(), byHeight) : byHeight);
}

} // namespace

void Text::SetText(std::string text)
{
    if (text == _text)
        return;
    _text = std::move(text);
    _arrangement.reset();
}

Tween Text::TweenFontSize(float to, float seconds, Ease ease)
{
    return Tween::Property(*this, &Text::FontSize, &Text::SetFontSize, to, seconds, ease);
}

Tween Text::TweenOutlineColor(Color to, float seconds, Ease ease)
{
    return Tween::Property(
        *this, [this] { return outlineColor; }, [this](Color color) { outlineColor = color; }, to, seconds, ease);
}

float Text::PreferredLength(int axis) const
{
    // Taken at the full font size, before any shrinking, with the outline on both sides.
    return (axis == X_AXIS ? Arranged().naturalWidth : Arranged().naturalHeight) + 2 * OutlineWidth();
}

Rect Text::CaretAt(std::size_t byte) const
{
    const auto& lines = Arranged().block.Lines();
    // The search stops short of the last line, which therefore takes any byte beyond the others'
    // ends.
    const auto line = std::find_if(lines.begin(), lines.end() - 1, [&](auto& each) { return byte <= each.endByte; });
    const auto letter = std::ranges::find_if(line->letters, [&](auto& each) { return each.byte >= byte; });
    const float x = letter == line->letters.end() ? line->width : letter->x;

    const float size = DrawnFontSize();
    const Vec2 middle = LineOrigin(static_cast<int>(line - lines.begin())) + Vec2(x, Font::CAP_HEIGHT / 2) * size;
    return {middle - Vec2(0, size / 2), middle + Vec2(0, size / 2)};
}

void Text::Draw(Painter& painter)
{
    if (_text.empty() || Alpha() <= 0 || _fontSize <= 0)
        return;

    // In ems of the set font size, so the outline thins along with letters that are shrunk. The
    // shadow uses it too, and each later pass is drawn over the one before.
    const float reach = WEIGHT + OutlineWidth() / _fontSize;
    const Color fade = Color::White(Alpha());
    if (shadow != Vec2(0))
        DrawLetters(painter, reach, shadow * DrawnFontSize() / _fontSize, shadowColor * fade);
    if (outline > 0)
        DrawLetters(painter, reach, Vec2(0), outlineColor * fade);
    DrawLetters(painter, WEIGHT, Vec2(0), GetColor());
}

void Text::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields("text", _text)("fontSize", _fontSize)("align", align)("wrap", wrap)("shrink", shrink);
    fields("lineSpacing", lineSpacing)("outline", outline)("outlineColor", outlineColor);
    fields("shadow", shadow)("shadowColor", shadowColor);
}

const Text::Arrangement& Text::Arranged() const
{
    const Vec2 size = GetBox().Size();
    // A side of zero or less sets no limit, so text can be measured before its box has a size.
    const Vec2 room(size.x > 0 ? std::max(size.x - 2 * OutlineWidth(), 1.f) : TextBlock::NO_LIMIT,
                    size.y > 0 ? size.y : TextBlock::NO_LIMIT);
    const Constraints constraints{room, std::max(_fontSize, 1.f), lineSpacing, wrap, shrink};
    if (!_arrangement || _arrangement->constraints != constraints)
        _arrangement = Arrange(constraints);
    return *_arrangement;
}

Text::Arrangement Text::Arrange(const Constraints& constraints) const
{
    const Vec2 room = constraints.room;
    const float fullSize = constraints.fontSize;
    TextBlock block(_text);
    const float naturalWidth = block.Width() * fullSize;
    if (wrap)
        block = TextBlock(_text, room.x / fullSize, !shrink);
    const float naturalHeight = (BaselineSpan(block, lineSpacing) + Font::LINE_HEIGHT) * fullSize;

    float size = fullSize;
    // Every smaller size puts more ems on a line, so the text is wrapped anew. From 40 it tries
    // 38, 36.1 and so on; below 24 long words may be split, and at 4 or less it stops.
    while (shrink && wrap && size > LargestSizeWithin(room, block, lineSpacing) && size > fullSize * SMALLEST_SCALE) {
        size *= SHRINK_STEP;
        block = TextBlock(_text, room.x / size, size < fullSize * WHOLE_WORDS_SCALE);
    }
    // Also fits unwrapped text, which skips the loop, and text that is still too large at the
    // loop's floor.
    if (shrink)
        size = std::min(size, LargestSizeWithin(room, block, lineSpacing));
    return {constraints, std::move(block), size, naturalWidth, naturalHeight};
}

float Text::OutlineWidth() const
{
    return std::max(0.f, std::min(outline, MAX_OUTLINE * _fontSize));
}

// Where a line's baseline starts. Capitals and digits stand in the middle of their line.
Vec2 Text::LineOrigin(int line) const
{
    const Arrangement& arranged = Arranged();
    // The width is this line's own, so each line is aligned by itself, while the height is the
    // whole block's.
    const Vec2 ems(arranged.block.Lines()[line].width, BaselineSpan(arranged.block, lineSpacing) + Font::LINE_HEIGHT);
    const Vec2 size = ems * arranged.fontSize + 2 * OutlineWidth();
    const Vec2 fractions = AlignFractions(align);
    const Vec2 corner = GetBox().LocalRect().PointAt(fractions) - size * fractions + OutlineWidth();

    // From the block's top to this baseline: half a line plus half a capital for the first, which
    // centres capitals in it, then one pitch for each line after.
    const float drop = (Font::LINE_HEIGHT + Font::CAP_HEIGHT) / 2 + Font::LINE_HEIGHT * lineSpacing * line;
    return corner + Vec2(0, ems.y - drop) * arranged.fontSize;
}

void Text::DrawLetters(Painter& painter, float reach, Vec2 offset, Color color) const
{
    if (color.a <= 0)
        return;

    GlyphAtlas& atlas = PerRun<GlyphAtlas>();
    const float size = DrawnFontSize();
    // Glyphs are fetched for the pixels they will cover, while their rectangles stay in the box's
    // units.
    const float pixelSize = size * painter.TargetScale();
    const auto& lines = Arranged().block.Lines();
    for (int i = 0; i < std::ssize(lines); ++i) {
        const Vec2 origin = LineOrigin(i) + offset;
        for (const TextBlock::Letter& letter : lines[i].letters) {
            const GlyphAtlas::Glyph& glyph = atlas.Get(letter.code, pixelSize, reach);
            const Vec2 pen = origin + Vec2(letter.x * size, 0);
            const Rect rect{pen + glyph.bounds.min * size, pen + glyph.bounds.max * size};
            if (glyph.texture)
                painter.Draw(*glyph.texture, glyph.source, rect, color);
        }
    }
}
