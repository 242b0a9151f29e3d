#pragma once

#include "bake/art/Bitmap.h"
#include "bake/art/Recipe.h"

#include <nlohmann/json.hpp>

namespace bake {

// A sprite's trimmed pixels and its entry in the index.
// The entry lacks only its place on a page.
struct BakedSprite {
    std::string name;
    Bitmap pixels;
    nlohmann::json entry;
    std::string warning;
};

BakedSprite BakeSprite(const Recipe& recipe);

} // namespace bake
