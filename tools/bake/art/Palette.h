#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bake {

// A colour with straight alpha, each channel from 0 to 1.
struct Colour {
    double r = 0, g = 0, b = 0, a = 1;

    Colour Towards(const Colour& other, double amount) const;
    Colour WithAlpha(double alpha) const { return {r, g, b, alpha}; }
    std::string Css() const;
};

inline constexpr Colour WHITE{1, 1, 1};
inline constexpr Colour INK{0x4A / 255.0, 0x2C / 255.0, 0x2A / 255.0};

// A base colour and the shade that goes with it.
struct Swatch {
    Colour base;
    Colour shade;
};

// The named colours that all art shares.
// Finds "mint", "#F2894A", tints such as "mint.pale", and any of them see-through, as "mint/.5".
class Palette {
public:
    Palette();

    // Adds the lines "name #base [#shade]" of a palette file.
    void Read(std::string_view text, const std::string& file);

    Swatch Find(std::string_view colour) const;

private:
    std::map<std::string, Swatch, std::less<>> _swatches;
};

} // namespace bake
