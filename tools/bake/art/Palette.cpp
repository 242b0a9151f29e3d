/*
 * Turns colour texts into a base colour with its shade. Read fills the table of named swatches,
 * where a later line replaces an earlier one of the same name. Find peels a text from its right
 * end, opacity first and then tints, until a name or a hex value is left. Where no shade is given,
 * WithShade derives one.
 */
#include "bake/art/Palette.h"

#include "bake/art/Text.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace bake {

namespace {

Colour FromHex(std::string_view text)
{
    if ((text.size() != 4 && text.size() != 7) || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos)
        throw BadValue(fmt::format("unknown colour \"{}\"", text));
    // One or two digits per channel: #F80 is divided by 15 and #FF8800 by 255, which gives the
    // same colour.
    const size_t digits = text.size() / 3;
    const auto channel = [&](size_t i) {
        return std::stoi(std::string(text.substr(1 + i * digits, digits)), nullptr, 16) / (digits == 1 ? 15.0 : 255.0);
    };
    return {channel(0), channel(1), channel(2)};
}

// A shade is darker and richer than its base; adding black alone would look muddy.
Swatch WithShade(const Colour& base)
{
    // The floor of 0.01 keeps black from dividing by zero. The power lowers weak channels more
    // than the strongest: (1, 0.5, 0) becomes about (0.9, 0.35, 0).
    const double top = std::max({base.r, base.g, base.b, 0.01});
    const auto darken = [&](double channel) { return 0.9 * top * std::pow(channel / top, 1.35) * (0.85 + 0.15 * top); };
    return {base, {darken(base.r), darken(base.g), darken(base.b)}};
}

Swatch Tinted(const Swatch& swatch, std::string_view tint)
{
    if (tint == "shade")
        return WithShade(swatch.shade);
    if (tint == "dark")
        return WithShade(swatch.shade.Towards(INK, 0.35));
    // Both colours come from the base and the old shade is ignored: a channel of 0.5 becomes 0.7,
    // with 0.55 in the shade.
    if (tint == "light")
        return {swatch.base.Towards(WHITE, 0.4), swatch.base.Towards(WHITE, 0.1)};
    if (tint == "pale")
        return {swatch.base.Towards(WHITE, 0.72), swatch.base.Towards(WHITE, 0.52)};
    throw BadValue(fmt::format("unknown tint \".{}\": there are .shade, .dark, .light and .pale", tint));
}

} // namespace

Colour Colour::Towards(const Colour& other, double amount) const
{
    // The result keeps this colour's alpha; the other's is not used.
    return {std::lerp(r, other.r, amount), std::lerp(g, other.g, amount), std::lerp(b, other.b, amount), a};
}

std::string Colour::Css() const
{
    // Channels must lie within 0 to 1 to fit two digits each. White at half opacity gives
    // #ffffff80.
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", std::lround(r * 255), std::lround(g * 255), std::lround(b * 255),
                       std::lround(a * 255));
}

Palette::Palette() : _swatches{{"ink", WithShade(INK)}, {"white", WithShade(WHITE)}} {}

void Palette::Read(std::string_view text, const std::string& file)
{
    for (int line = 1; !text.empty(); ++line) {
        // Takes the line with its newline, or the whole rest if there is none, so the text shrinks
        // each time and the loop ends.
        const size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
        const std::vector<std::string> words = Words(text.substr(0, end));
        text.remove_prefix(end);
        if (words.empty() || words[0].starts_with('#'))
            continue;
        try {
            if (words.size() < 2 || words.size() > 3)
                throw BadValue("a colour is a name, a base and, if wanted, a shade");
            const Colour base = FromHex(words[1]);
            _swatches[words[0]] = words.size() == 3 ? Swatch{base, FromHex(words[2])} : WithShade(base);
        } catch (const BadValue& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", file, line, error.what()));
        }
    }
}

Swatch Palette::Find(std::string_view colour) const
{
    // The slash goes first because an opacity may hold a dot: in "mint.pale/.5" the last dot would
    // otherwise make 5 the tint. An opacity replaces an earlier one instead of multiplying it.
    if (const size_t slash = colour.rfind('/'); slash != colour.npos) {
        const Swatch swatch = Find(colour.substr(0, slash));
        const double alpha = std::clamp(Numbers(colour.substr(slash + 1), 1, 1).front(), 0.0, 1.0);
        return {swatch.base.WithAlpha(alpha), swatch.shade.WithAlpha(alpha)};
    }
    if (const size_t dot = colour.rfind('.'); dot != colour.npos)
        return Tinted(Find(colour.substr(0, dot)), colour.substr(dot + 1));
    if (colour == "none")
        return {WHITE.WithAlpha(0), WHITE.WithAlpha(0)};
    const auto found = _swatches.find(colour);
    // A misspelt name ends up here too and is rejected by FromHex.
    return found != _swatches.end() ? found->second : WithShade(FromHex(colour));
}

} // namespace bake
