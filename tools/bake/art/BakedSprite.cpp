/*
 * Draws a recipe's SVG to a bitmap, trims it and measures it for the index. Apart from the check
 * for full opacity, measurements are taken on the whole bitmap and scaled by the design size of
 * one pixel, so the index holds design units at any density. A drawing that fails, is blank or
 * cannot be outlined throws with the recipe's place and name, while one cut off at its frame only
 * sets a warning.
 */
#include "bake/art/BakedSprite.h"

#include "bake/art/Trace.h"

#include <fmt/core.h>

namespace bake {

namespace {

// Sprites with an opaque rectangle of this many design pixels let the renderer skip what lies behind it.
constexpr double MIN_SOLID_AREA = 400 * 400;

double Rounded(double value)
{
    // Five decimals are kept, so 1/3 is stored as 0.33333.
    return std::round(value * 1e5) / 1e5;
}

// `pixel` is the design size of one bitmap pixel: at 0.5 by 0.5, a rectangle starting at x 10 is
// stored as starting at 5.
nlohmann::json InDesignPixels(const PixelRect& rect, Point pixel)
{
    return {Rounded(rect.x * pixel.x), Rounded(rect.y * pixel.y), Rounded(rect.width * pixel.x),
            Rounded(rect.height * pixel.y)};
}

// The sides on which a drawing runs into its rectangle.
std::string CutSides(const Bitmap& bitmap)
{
    // Alpha runs to 255, so a faint or half-covered edge does not count as cut off.
    constexpr int CLEARLY_VISIBLE = 200;
    const int width = bitmap.Width(), height = bitmap.Height();
    const std::pair<const char*, PixelRect> sides[] = {{" left", {0, 0, 1, height}},
                                                       {" top", {0, 0, width, 1}},
                                                       {" right", {width - 1, 0, 1, height}},
                                                       {" bottom", {0, height - 1, width, 1}}};
    std::string cut;
    for (const auto& [name, side] : sides) {
        int strongest = 0;
        // One loop serves both kinds of side: in a column one pixel wide the remainder stays 0 and
        // the quotient runs down, in a row one pixel high it is the other way round.
        for (int i = 0; i < side.width * side.height; ++i)
            strongest = std::max<int>(strongest, bitmap.At(side.x + i % side.width, side.y + i / side.width).a);
        cut += strongest > CLEARLY_VISIBLE ? name : "";
    }
    return cut;
}

// The visible part with a clear pixel round it, so that filtered edges stay smooth.
PixelRect Trimmed(const Bitmap& bitmap, const PixelRect& visible)
{
    // Visible columns 5 to 14 give x 4 and width 12. A blank bitmap's zero rectangle becomes a
    // single pixel, so an allowed empty sprite still has something to store.
    const int x = std::max(0, visible.x - 1), y = std::max(0, visible.y - 1);
    return {x, y, std::min(bitmap.Width(), visible.x + visible.width + 1) - x,
            std::min(bitmap.Height(), visible.y + visible.height + 1) - y};
}

nlohmann::json Outlines(const Bitmap& bitmap, const Bounds& frame, Point pixel)
{
    nlohmann::json outlines = nlohmann::json::array();
    for (const Polyline& polygon : TraceOutlines(bitmap)) {
        nlohmann::json& corners = outlines.emplace_back();
        for (const Point corner : polygon) {
            // Corners come in bitmap pixels from the top left. They are stored relative to the
            // design origin with y pointing up, hence the minus sign.
            const Point place = frame.low + corner * pixel;
            corners.push_back({Rounded(place.x), Rounded(-place.y)});
        }
    }
    return outlines;
}

Bitmap Render(const Recipe& recipe)
{
    const auto pixels = [&](double length) {
        // A length that rounds to nothing still gets one pixel, as 0.3 at density 1 does.
        return std::max(1, static_cast<int>(std::lround(length * recipe.density)));
    };
    try {
        return Bitmap::FromSvg(recipe.svg, pixels(recipe.frame.Size().x), pixels(recipe.frame.Size().y));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {} cannot be drawn: {}", recipe.where, recipe.name, error.what()));
    }
}

} // namespace

BakedSprite BakeSprite(const Recipe& recipe)
{
    const Bitmap whole = Render(recipe);
    const PixelRect visible = whole.VisibleRect();
    if (visible.width == 0 && !recipe.mayBeEmpty)
        throw std::runtime_error(fmt::format("{}: {} is blank (empty=\"1\" allows that)", recipe.where, recipe.name));

    const Bounds& frame = recipe.frame;
    const Point size = frame.Size();
    // Taken from the real bitmap, because its size was rounded: 10.3 units at density 2 make 21
    // pixels of about 0.49 units, not 0.5.
    const Point pixel{size.x / whole.Width(), size.y / whole.Height()};
    const PixelRect kept = recipe.untrimmed ? PixelRect{0, 0, whole.Width(), whole.Height()} : Trimmed(whole, visible);

    BakedSprite sprite{recipe.name, whole.Cropped(kept)};
    // The pivot is the design origin as a fraction from the left and bottom. A frame 80 units
    // square from -20 to 60 on both axes gives 0.25 and 0.75.
    sprite.entry = {{"size", {Rounded(size.x), Rounded(size.y)}},
                    {"trim", InDesignPixels(kept, pixel)},
                    {"pivot", {Rounded(-frame.low.x / size.x), Rounded(frame.high.y / size.y)}}};
    if (!recipe.border.empty())
        sprite.entry["border"] = recipe.border;
    if (sprite.pixels.Opaque())
        sprite.entry["opaque"] = true;
    // The middle of a small nine-sliced panel may be stretched over most of the screen.
    const double minSolidArea = recipe.border.empty() ? MIN_SOLID_AREA : 1;
    // The frame's own area is tested first, which spares small sprites the search.
    if (size.x * size.y >= minSolidArea)
        if (const PixelRect solid = whole.LargestOpaqueRect();
            solid.width * pixel.x * solid.height * pixel.y >= minSolidArea)
            sprite.entry["solid"] = InDesignPixels(solid, pixel);
    if (recipe.traced) {
        sprite.entry["outline"] = Outlines(whole, frame, pixel);
        if (sprite.entry["outline"].empty())
            throw std::runtime_error(fmt::format("{}: {} is too faint or small to outline", recipe.where, recipe.name));
    }
    if (const std::string cut = recipe.bleeds ? "" : CutSides(whole); !cut.empty())
        sprite.warning =
            fmt::format("{}: {} is cut off at its{} (bleed=\"1\" allows that)", recipe.where, recipe.name, cut);
    return sprite;
}

} // namespace bake
