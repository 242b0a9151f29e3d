/*
 * Cuts text into trimmed pieces, words and numbers. The number readers build on one another:
 * TakeNumber reads one number off the front of a view and shortens the view, then AsNumber and
 * Numbers look at what is left to tell a proper end from stray characters. Trim returns a view
 * into the caller's text, while Split and Words return copies.
 */
#include "bake/art/Text.h"

#include <charconv>
#include <cmath>
#include <fmt/core.h>

namespace bake {

namespace {

constexpr std::string_view BLANKS = " \t\r\n";
constexpr double LARGEST_NUMBER = 1e6;

} // namespace

std::string_view Trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(BLANKS);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (const std::string_view piece = Trim(text.substr(start, end - start)); !piece.empty())
            pieces.emplace_back(piece);
        start = end + 1;
    }
    return pieces;
}

// A quote counts only at the front of a word, and an unclosed one runs to the end of the text. ''
// gives an empty word.
std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words;
    while (!(text = Trim(text)).empty()) {
        const size_t quoted = text.front() == '\'' ? 1 : 0;
        const size_t end = std::min(text.find_first_of(quoted ? "'" : BLANKS, quoted), text.size());
        words.emplace_back(text.substr(quoted, end - quoted));
        text.remove_prefix(std::min(end + quoted, text.size()));
    }
    return words;
}

std::optional<double> TakeNumber(std::string_view& text)
{
    // Separators go even when no number follows, so Numbers can take an empty rest as the end.
    // from_chars refuses a leading plus, hence its place among them.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n,+"), text.size()));
    // "-$x" with a negative x.
    std::string_view digits = text.starts_with("--") ? text.substr(2) : text;
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Negated so that NaN, which from_chars can read, fails the test too.
    if (error != std::errc() || !(std::abs(value) <= LARGEST_NUMBER))
        return std::nullopt;
    text.remove_prefix(end - text.data());
    return value;
}

std::optional<double> AsNumber(std::string_view text)
{
    const std::optional<double> value = TakeNumber(text);
    return Trim(text).empty() ? value : std::nullopt;
}

std::vector<double> Numbers(std::string_view text, size_t least, size_t most)
{
    std::vector<double> numbers;
    std::string_view rest = text;
    while (const std::optional<double> number = TakeNumber(rest))
        numbers.push_back(*number);
    if (!rest.empty())
        throw BadValue(fmt::format("bad number in \"{}\"", text));
    if (numbers.size() < least)
        throw BadValue(fmt::format("\"{}\" has too few numbers: {} needed", text, least));
    if (numbers.size() > most)
        throw BadValue(fmt::format("\"{}\" has too many numbers: {} at most", text, most));
    return numbers;
}

} // namespace bake
