#pragma once

#include "bake/art/Geometry.h"
#include "bake/art/Parameters.h"
#include "bake/art/Xml.h"

namespace bake {

// An element's attributes with the parameters filled in.
// Each is taken once, so whatever is left at the end is a misspelling.
class Attributes {
public:
    Attributes(const Element& element, const Parameters& parameters);

    bool Has(std::string_view name) const { return _values.contains(name); }

    // Taking values. A pair given as one number is that number twice; a box is "x y width height".
    std::optional<std::string> Take(std::string_view name);
    std::string Require(std::string_view name);
    double Number(std::string_view name, double fallback);
    Point Pair(std::string_view name, Point fallback);
    std::optional<Bounds> Box(std::string_view name);
    bool Flag(std::string_view name);

    void RejectLeftovers() const;

private:
    Parameters _values;
};

} // namespace bake
