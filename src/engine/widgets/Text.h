#pragma once

#include "engine/widgets/Align.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/layout/Measurable.h"
#include "engine/widgets/text/TextBlock.h"

#include <optional>

// UTF-8 text in the rectangle of its Box, with an optional outline and shadow.
// It shrinks to fit the rectangle unless told not to; a side of length 0 sets no limit.
class Text : public Graphic, public Measurable {
public:
    static constexpr float DEFAULT_FONT_SIZE = 40;
    static constexpr Color DEFAULT_OUTLINE_COLOR{0x4A / 255.f, 0x2C / 255.f, 0x2A / 255.f};

    Align align = Align::Center;
    bool wrap = false;
    bool shrink = true;
    float lineSpacing = 1;
    // How far the outline reaches beyond the letters: at most a fifth of the font size.
    float outline = 0;
    Color outlineColor = DEFAULT_OUTLINE_COLOR;
    // The shadow's offset; there is none at 0.
    Vec2 shadow{0};
    Color shadowColor = DEFAULT_OUTLINE_COLOR;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    void SetNumber(int number) { SetText(std::to_string(number)); }

    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    Tween TweenFontSize(float to, float seconds, Ease ease = DEFAULT_EASE);
    Tween TweenOutlineColor(Color to, float seconds, Ease ease = DEFAULT_EASE);

    // The room it needs unshrunk: the width without wrapping, and the height when wrapped to the box as it is.
    Vec2 PreferredSize() const { return {PreferredLength(X_AXIS), PreferredLength(Y_AXIS)}; }
    float PreferredLength(int axis) const override;

    // As it is drawn: the size after shrinking, and the line where a caret would stand before that byte.
    float DrawnFontSize() const { return Arranged().fontSize; }
    int LineCount() const { return static_cast<int>(Arranged().block.Lines().size()); }
    Rect CaretAt(std::size_t byte) const;

    void Draw(Painter& painter) override;
    void Describe(Fields& fields) override;

private:
    // All that the arrangement depends on, apart from the text.
    struct Constraints {
        Vec2 room{0};
        float fontSize = 0;
        float lineSpacing = 0;
        bool wrap = false;
        bool shrink = false;

        bool operator==(const Constraints&) const = default;
    };

    struct Arrangement {
        Constraints constraints;
        TextBlock block;
        float fontSize = 0;
        float naturalWidth = 0;
        float naturalHeight = 0;
    };

    const Arrangement& Arranged() const;
    Arrangement Arrange(const Constraints& constraints) const;
    float OutlineWidth() const;
    Vec2 LineOrigin(int line) const;
    void DrawLetters(Painter& painter, float reach, Vec2 offset, Color color) const;

    std::string _text;
    float _fontSize = DEFAULT_FONT_SIZE;
    mutable std::optional<Arrangement> _arrangement;
};
