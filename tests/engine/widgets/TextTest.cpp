/*
 * Puts text on a canvas and measures the pixels, so that alignment, shrinking, outlines and font
 * sizes are judged by what reaches the picture. Ink() takes a new shot and returns the bounds of
 * what is lit, which the tests hold against the text's box or an earlier shot. Line breaking and
 * the spacing of letters are checked on TextBlock, without drawing.
 */
#include "engine/widgets/Text.h"

#include "CanvasPictureTest.h"

#include <glm/common.hpp>

namespace {

class TextTest : public CanvasPictureTest {
protected:
    // Around all that is not black, in canvas units.
    Rect Ink()
    {
        Shoot();
        // Starts inside out, so the first lit sample sets both corners. With nothing lit it stays
        // so and its size is negative, which fails a check for a least width.
        Rect ink{Vec2(1e4f), Vec2(-1e4f)};
        // Samples lie 2 units apart and stand for the square around them: one lit at x = 9 covers
        // 8 to 10.
        for (float y = -959; y < 960; y += 2)
            for (float x = -539; x < 540; x += 2)
                if (const Pixel pixel = At({x, y}); pixel.r + pixel.g + pixel.b > 100)
                    ink = {glm::min(ink.min, Vec2(x, y) - 1.f), glm::max(ink.max, Vec2(x, y) + 1.f)};
        return ink;
    }
};

std::vector<std::size_t> LineLengths(const TextBlock& block)
{
    std::vector<std::size_t> lengths;
    for (const TextBlock::Line& line : block.Lines())
        lengths.push_back(line.letters.size());
    return lengths;
}

} // namespace

TEST_F(TextTest, BreaksLinesAndReadsUtf8)
{
    // Just wide enough for seven letters, so "one two one" gives 7 and 3, and the space at the
    // break counts in neither line. In the last case the stray byte and the cut-off sequence make
    // one letter each.
    const float room = TextBlock("one two").Width();
    const struct {
        const char* text;
        bool splitWords;
        std::vector<std::size_t> lengths;
    } cases[] = {
        {"", false, {0}},
        {"one two one", false, {7, 3}},
        {"a\n\nb\n", false, {1, 0, 1, 0}},
        {"a mmmmmm b", false, {1, 6, 1}},
        {"mmmmmm", true, {4, 2}},
        {"Café", false, {4}},
        {"\xFF\xE2\x82", false, {2}},
    };
    for (const auto& [text, splitWords, lengths] : cases)
        EXPECT_EQ(LineLengths(TextBlock(text, room, splitWords)), lengths) << text;

    // The pair is set closer than its two letters' widths added up.
    EXPECT_LT(TextBlock("AV").Width(), TextBlock("A").Width() + TextBlock("V").Width() - 0.02f);
}

TEST_F(TextTest, AlignsInItsBox)
{
    const Ref<Text> text = Add("{ size: [600, 400], Text: { text: HOH, fontSize: 100 } }")->Get<Text>();
    const Rect centred = Ink();
    EXPECT_TRUE(Near(centred.Center(), Vec2(0), 3));
    EXPECT_NEAR(centred.Size().y, 76, 4);

    text->align = Align::TopLeft;
    const Rect cornered = Ink();
    // The box's left edge is at -300 and its top at 200, so the ink may start up to 10 in and
    // about 22 down.
    EXPECT_NEAR(cornered.min.x, -295, 5);
    EXPECT_NEAR(cornered.max.y, 178, 4);
    EXPECT_NEAR(text->CaretAt(3).min.x, -300 + text->PreferredSize().x, 0.01f);
}

TEST_F(TextTest, ShrinksRatherThanLeaveItsBox)
{
    const Ref<Text> text = Add("{ size: [300, 120], Text: { fontSize: 60, outline: 8 } }")->Get<Text>();
    for (const bool wrap : {false, true}) {
        for (const char* words : {"My stream has started. Welcome, everyone!", "Supercalifragilisticexpialidocious"}) {
            text->wrap = wrap;
            text->SetText(words);
            const Rect ink = Ink();
            // Half the box is 150 by 60. Taking the farther side of each axis also catches text
            // that is small enough but off centre.
            EXPECT_LE(glm::max(ink.max, -ink.min).x, 152) << words;
            EXPECT_LE(glm::max(ink.max, -ink.min).y, 66) << words;
            EXPECT_GT(ink.Size().x, 200) << words;
            EXPECT_EQ(text->LineCount() > 1, wrap) << words;
        }
    }
    // A short text must get the full size back after the long ones were shrunk.
    text->SetNumber(42);
    EXPECT_EQ(text->DrawnFontSize(), 60);
}

TEST_F(TextTest, OutlineSurroundsTheLettersAndCoversNone)
{
    const Ref<Text> text = Add("{ size: 0, Text: { text: lll, fontSize: 200, outlineColor: '#FF0000' } }")->Get<Text>();
    const Rect bare = Ink();
    const Picture before = picture;

    text->outline = 36;
    EXPECT_TRUE(Near(Ink().Size(), bare.Size() + 72.f, 6));
    int covered = 0;
    // The outline is pure red, so a pixel whose green has changed is one where it ran over a
    // letter.
    for (int i = 0; i < picture.Width() * picture.Height(); ++i)
        covered += picture.Pixels()[i].g != before.Pixels()[i].g;
    EXPECT_EQ(covered, 0);
}

// Each size is a letter of its own, made after the page has reached the card, and sent on its own.
TEST_F(TextTest, LettersMadeLaterShowAndLeaveThoseBeforeAsTheyWere)
{
    const Ref<Text> text = Add("{ size: 0, Text: { text: H, fontSize: 100 } }")->Get<Text>();
    const Rect first = Ink();
    const Picture before = picture;

    for (const float size : {200.f, 37.f, 150.f}) {
        text->SetFontSize(size);
        EXPECT_TRUE(Near(Ink().Size(), first.Size() * size / 100.f, 6)) << size;
    }
    text->SetFontSize(100);
    Shoot();
    EXPECT_TRUE(std::equal(picture.Pixels(), picture.Pixels() + picture.Width() * picture.Height(), before.Pixels()));
}
