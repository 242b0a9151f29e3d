/*
 * Edits a string at its end and mirrors it into the label. Typing and erasing build a new string
 * and pass it to SetText, which shows it before telling listeners. One reference per run holds the
 * focus, and the caret box exists from Focus to Unfocus.
 */
#include "engine/widgets/TextInput.h"

#include "engine/base/PerRun.h"
#include "engine/base/Time.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float CARET_WIDTH = 4;
constexpr double BLINK_SECONDS = 1;

struct Keyboard {
    Ref<TextInput> focus;
};

// Continuation bytes in UTF-8 are 10xxxxxx, so the two bytes C3 A9 count as one character.
bool StartsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

bool IsPrintable(char byte)
{
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and be refused.
    return static_cast<unsigned char>(byte) >= ' ' && byte != '\x7F';
}

} // namespace

void TextInput::SetText(const std::string& text)
{
    if (text == _text)
        return;
    _text = text;
    ShowText();
    changed.Emit(text);
}

Ref<TextInput> TextInput::Focused()
{
    return PerRun<Keyboard>().focus;
}

void TextInput::Focus()
{
    // This may be the same input, whose old caret must go before another is made.
    if (const Ref<TextInput> other = Focused())
        other->Unfocus();
    _caret = Box::Create("caret", label->GetNode());
    _caret->Add<Image>()->SetColor(label->GetColor());
    _blinkStart = Time::RealNow();
    PerRun<Keyboard>().focus = this;
}

void TextInput::Unfocus()
{
    if (Focused().Get() == this)
        PerRun<Keyboard>().focus = nullptr;
    if (_caret)
        _caret->Destroy();
}

void TextInput::Type(std::string_view utf8)
{
    std::string text = _text;
    auto length = std::ranges::count_if(text, StartsCharacter);
    for (const char byte : utf8) {
        if (digitsOnly ? byte < '0' || byte > '9' : !IsPrintable(byte))
            continue;
        // Stops instead of skipping, so no continuation bytes of the refused character slip in.
        if (StartsCharacter(byte) && ++length > maxLength)
            break;
        text += byte;
    }
    SetText(text);
}

void TextInput::EraseLast()
{
    const auto last = std::find_if(_text.rbegin(), _text.rend(), StartsCharacter);
    // The reverse iterator's base lies one past the lead byte, so the whole character is cut.
    SetText(last == _text.rend() ? std::string() : std::string(_text.begin(), last.base() - 1));
}

void TextInput::Submit()
{
    Unfocus();
    // Listeners get a copy, which stays unchanged if they call SetText.
    submitted.Emit(std::string(_text));
}

void TextInput::OnPress(const PointerEvent&)
{
    if (IsUsable())
        Focus();
}

void TextInput::Describe(Fields& fields)
{
    Control::Describe(fields);
    fields("text", _text)("label", label)("placeholder", placeholder)("maxLength", maxLength)("digitsOnly", digitsOnly);
}

void TextInput::OnCreate()
{
    Control::OnCreate();
    ShowText();
}

void TextInput::OnLateFrame()
{
    if (!_caret)
        return;
    const Rect line = label->CaretAt(_text.size());
    _caret->SetSize({CARET_WIDTH, line.Size().y});
    _caret->SetPosition(line.Center() + Vec2(CARET_WIDTH / 2, 0));
    _caret->SetActive(std::fmod(Time::RealNow() - _blinkStart, BLINK_SECONDS) < BLINK_SECONDS / 2);
    if (!IsUsable())
        Unfocus();
}

void TextInput::ShowText()
{
    label->SetText(_text);
    if (placeholder)
        placeholder->SetActive(_text.empty());
    // Restarting the blink keeps the caret visible just after a change.
    _blinkStart = Time::RealNow();
}
