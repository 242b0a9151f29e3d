#pragma once

#include "engine/widgets/Control.h"

#include <string>

class Text;

// A box that takes one line of typed text, at its end, from a press on it until Enter or a press elsewhere.
// It shows the text and a blinking caret in `label`, and `placeholder` while it is empty.
class TextInput : public Control {
public:
    Ref<Text> label;
    Ref<Node> placeholder;
    // In characters; limits only what is typed.
    int maxLength = 32;
    bool digitsOnly = false;

    Signal<const std::string&> changed;
    Signal<const std::string&> submitted;

    const std::string& GetText() const { return _text; }
    void SetText(const std::string& text);

    // The one input that the keyboard writes to, if any.
    static Ref<TextInput> Focused();
    void Focus();
    void Unfocus();

    // What the keyboard does.
    void Type(std::string_view utf8);
    void EraseLast();
    void Submit();

    void OnPress(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override { Unfocus(); }

private:
    void ShowText();

    std::string _text;
    Ref<Box> _caret;
    double _blinkStart = 0;
};
