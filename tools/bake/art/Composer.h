#pragma once

#include "bake/art/Library.h"
#include "bake/art/Style.h"

#include <functional>

namespace bake {

// Turns the elements of one sprite into a drawing.
// Parts, repeats and borrowed sprites are written out in full on the way.
class Composer {
public:
    explicit Composer(const Library& library) : _library(library) {}

    // The style in which a sprite starts, and what its children draw.
    Style StyleOf(const SpriteSource& sprite, const Matrix& matrix = {}) const;
    Drawing Compose(const SpriteSource& sprite, const Style& style);

private:
    // Where an element stands. `caller` is the use of the part it is in, whose children a <slot/> draws.
    struct Scope {
        const ArtFile* file = nullptr;
        Parameters parameters;
        Style style;
        const Element* caller = nullptr;
        const Scope* callerScope = nullptr;
        // Inside a <merge>, bare shapes go here instead of being painted.
        Figure* merging = nullptr;
    };

    Drawing Children(const Element& parent, Scope scope);
    Drawing Placed(const Element& element, const Scope& scope);
    Drawing Content(const Element& element, Attributes& attributes, const Scope& scope);
    Drawing Shape(const Element& element, const Path& path, Attributes& attributes, Scope scope);
    Drawing Merge(const Element& element, Attributes& attributes, Scope scope);
    Drawing UsePart(const Element& element, Attributes& attributes, const Scope& scope);
    Drawing Borrow(const SpriteSource& sprite, const Style& outer);

    const Library& _library;
    int _depth = 0;
    int _elements = 0;
};

} // namespace bake
