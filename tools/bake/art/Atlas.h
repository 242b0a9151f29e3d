#pragma once

#include "bake/art/Bitmap.h"

namespace bake {

inline constexpr int MAX_PAGE_SIDE = 2048;

// Bitmaps packed onto pages, each in a padding of its own edge colours.
// `places` says where each one went, in the order they were given.
struct Atlas {
    struct Place {
        size_t page = 0;
        PixelRect rect;
    };

    std::vector<Bitmap> pages;
    std::vector<Place> places;
};

Atlas PackAtlas(const std::vector<const Bitmap*>& bitmaps);

} // namespace bake
