#pragma once

#include "bake/art/Bitmap.h"
#include "bake/art/Recipe.h"

#include <nlohmann/json.hpp>

namespace bake {

// A sprite's trimmed pixels and its entry in the index.
// The entry lacks only its place on a page.
// json's destructor is declared noexcept but may allocate, which the exception check cannot see past.
struct BakedSprite { // NOLINT(bugprone-exception-escape)
    std::string name;
    Bitmap pixels;
    nlohmann::json entry;
    std::string warning;
};

BakedSprite BakeSprite(const Recipe& recipe);

} // namespace bake
