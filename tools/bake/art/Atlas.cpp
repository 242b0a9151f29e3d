/*
 * Lays bitmaps out on as few roughly square pages as the packer manages. Large ones get a page
 * each; the rest become padded cells that are packed page by page until none is waiting. Each cell
 * carries its bitmap's index, which is how places end up in the order of the input.
 */
#include "bake/art/Atlas.h"

#include <algorithm>
#include <cmath>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace bake {

namespace {

// Padding and alignment keep the first two smaller mip levels free of the neighbours' colours.
constexpr int PADDING = 8;
// Four pixels shrink to one after two halvings, so cell borders stay on whole pixels.
constexpr int ALIGNMENT = 4;
constexpr int OWN_PAGE_AREA = 1000 * 1000;

// Rounds up to a multiple of ALIGNMENT: 5 becomes 8, and 8 stays 8.
int Aligned(int length)
{
    return (length + ALIGNMENT - 1) / ALIGNMENT * ALIGNMENT;
}

Bitmap Padded(const Bitmap& bitmap, int padding)
{
    // A crop that starts at negative coordinates enlarges the bitmap. With a padding of 8, 10 by 6
    // becomes 28 by 24.
    Bitmap padded = bitmap.Cropped(
        {-padding, -padding, Aligned(bitmap.Width()) + 2 * padding, Aligned(bitmap.Height()) + 2 * padding});
    // Bleeds even with no padding, for alignment may have added up to three pixels at the right
    // and bottom.
    padded.Bleed(PADDING);
    return padded;
}

// Packs as many of the waiting cells as fit on one page, about square, and returns those.
std::vector<stbrp_rect> TakePageful(std::vector<stbrp_rect>& waiting)
{
    double area = 0;
    int width = 0;
    for (const stbrp_rect& cell : waiting) {
        area += cell.w * cell.h;
        width = std::max(width, cell.w);
    }
    // The extra 15 percent allows for gaps. A hundred cells of 100 by 100 give a side of 1000,
    // widened to 1152. It is never narrower than the widest cell.
    width = std::clamp(Aligned(static_cast<int>(std::sqrt(area) * 1.15)), width, MAX_PAGE_SIDE);

    stbrp_context context;
    // One node per pixel of width is what stb_rect_pack needs to pack without rounding widths.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, MAX_PAGE_SIDE, nodes.data(), width);
    stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));

    std::vector<stbrp_rect> packed;
    std::ranges::copy_if(waiting, std::back_inserter(packed), &stbrp_rect::was_packed);
    // Cells that did not fit wait for the next page. A single cell always fits an empty page, so
    // each call makes progress.
    std::erase_if(waiting, [](const stbrp_rect& cell) { return cell.was_packed; });
    return packed;
}

} // namespace

Atlas PackAtlas(const std::vector<const Bitmap*>& bitmaps)
{
    Atlas atlas{.places = std::vector<Atlas::Place>(bitmaps.size())};
    std::vector<stbrp_rect> waiting;
    for (size_t i = 0; i < bitmaps.size(); ++i) {
        const int width = bitmaps[i]->Width(), height = bitmaps[i]->Height();
        const stbrp_rect cell{static_cast<int>(i), Aligned(width) + 2 * PADDING, Aligned(height) + 2 * PADDING};
        // A long thin bitmap may also need its own page: 2040 pixels plus padding make 2056, over
        // the limit of 2048.
        if (width * height < OWN_PAGE_AREA && std::max(cell.w, cell.h) <= MAX_PAGE_SIDE) {
            waiting.push_back(cell);
            continue;
        }
        // Alone on its page it has no neighbours, and the texture's clamped edge does the padding's work.
        atlas.places[i] = {atlas.pages.size(), {0, 0, width, height}};
        atlas.pages.push_back(Padded(*bitmaps[i], 0));
    }

    while (!waiting.empty()) {
        const std::vector<stbrp_rect> cells = TakePageful(waiting);
        // The page is trimmed to what the cells cover, as the packer was offered the full height.
        int width = 0, height = 0;
        for (const stbrp_rect& cell : cells) {
            width = std::max(width, cell.x + cell.w);
            height = std::max(height, cell.y + cell.h);
        }
        Bitmap& page = atlas.pages.emplace_back(width, height);
        for (const stbrp_rect& cell : cells) {
            const Bitmap& bitmap = *bitmaps[cell.id];
            page.Paste(Padded(bitmap, PADDING), cell.x, cell.y);
            // The place leaves out padding and alignment: a cell at 28, 0 yields a rect at 36, 8
            // in the bitmap's true size.
            atlas.places[cell.id] = {atlas.pages.size() - 1,
                                     {cell.x + PADDING, cell.y + PADDING, bitmap.Width(), bitmap.Height()}};
        }
    }
    return atlas;
}

} // namespace bake
