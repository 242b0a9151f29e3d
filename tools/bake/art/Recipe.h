#pragma once

#include "bake/art/Geometry.h"
#include "bake/art/Library.h"

namespace bake {

// All that decides how one sprite is baked: plain SVG, its rectangle and its settings.
// Nothing in it refers to another file, so its fingerprint tells exactly when to bake again.
struct Recipe {
    std::string name;
    std::string where;
    std::string svg;
    // The pivot is the drawing's origin.
    Bounds frame;
    double density = 1;
    std::vector<double> border;
    bool untrimmed = false;
    bool bleeds = false;
    bool mayBeEmpty = false;
    bool traced = false;

    std::string Fingerprint() const;
};

Recipe MakeRecipe(const Library& library, const SpriteSource& sprite);

} // namespace bake
