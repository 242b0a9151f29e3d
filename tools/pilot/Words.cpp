/*
 * Takes a command line apart, word by word from the left or by its last value. `_rest` is kept
 * trimmed at both ends, so that empty means the end of the line. It is a view, as are the words
 * handed out, so the line's text must outlive them.
 */
#include "pilot/Words.h"

#include "pilot/Pilot.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <utility>

namespace {

constexpr std::string_view SPACES = " \t\r";
// Far beyond any screen or wait, and small enough to count in frames.
constexpr float MAX_NUMBER = 1e6f;

std::string_view Trimmed(std::string_view text)
{
    // For a blank text the search gives `npos`, which `min` turns into the whole length. The next
    // line then gets `npos` again, and adding 1 wraps it to 0, which leaves an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(SPACES), text.size()));
    return text.substr(0, text.find_last_not_of(SPACES) + 1);
}

template <typename Number>
std::optional<Number> Parse(std::string_view text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text has to be used up, so "12x" is no number.
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

[[noreturn]] void Expected(std::string_view what)
{
    throw PilotError(fmt::format("expected {}", what));
}

} // namespace

std::optional<int> ParseInt(std::string_view text)
{
    return Parse<int>(text);
}

Words::Words(std::string_view line) : _rest(Trimmed(line)) {}

void Words::ExpectEnd() const
{
    if (!AtEnd())
        throw PilotError(fmt::format("unexpected {}", _rest));
}

std::string_view Words::Word(std::string_view what)
{
    // `Rest` empties `_rest`, and what follows the word is put back below.
    const std::string_view line = Rest(what);
    const std::string_view word = line.substr(0, line.find_first_of(SPACES));
    _rest = Trimmed(line.substr(word.size()));
    return word;
}

float Words::Number(std::string_view what)
{
    const auto number = Parse<float>(Word(what));
    // Written as a negated comparison so that "nan", which parses as a float, is refused as well.
    if (!number || !(std::abs(*number) <= MAX_NUMBER))
        Expected(what);
    return *number;
}

std::string_view Words::Rest(std::string_view what)
{
    if (AtEnd())
        Expected(what);
    return std::exchange(_rest, {});
}

int Words::LastCount(std::string_view what)
{
    const auto count = ParseInt(Rest(what));
    if (!count || *count < 0)
        Expected(what);
    return *count;
}

bool Words::LastSwitch()
{
    const std::string_view word = Rest("on or off");
    if (word != "on" && word != "off")
        Expected("on or off");
    return word == "on";
}

std::optional<float> Words::TrailingSeconds()
{
    // "door 2.5" gives 2.5 and leaves "door". A lone "5" has no gap before it and stays in the
    // line, as does a last word that is no number. A number out of range throws.
    const std::size_t gap = _rest.find_last_of(SPACES);
    if (gap == std::string_view::npos)
        return std::nullopt;
    const auto seconds = Parse<float>(_rest.substr(gap + 1));
    if (!seconds)
        return std::nullopt;
    if (!(*seconds >= 0 && *seconds <= MAX_NUMBER))
        Expected("a number of seconds");
    _rest = Trimmed(_rest.substr(0, gap));
    return seconds;
}
