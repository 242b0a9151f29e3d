#pragma once

#include "bake/art/Attributes.h"
#include "bake/art/Path.h"

namespace bake {

// The geometry of a shape element in its own coordinates, or nothing when the tag is not a shape's.
std::optional<Path> ReadShape(const std::string& tag, Attributes& attributes, const std::string& text);

// Every transform under which an element is drawn: more than one when it is repeated or mirrored.
std::vector<Matrix> ReadPlacements(Attributes& attributes);

// What the first `count` bites of "x y radius; ..." take away, tooth marks and all.
struct Bitten {
    Path gone;
    bool nothingLeft = false;
};
Bitten ReadBites(std::string_view list, size_t count);

Path Star(int points, double outer, double inner);

} // namespace bake
