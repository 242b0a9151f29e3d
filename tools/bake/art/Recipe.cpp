/*
 * Turns a sprite's element into a Recipe. MakeRecipe picks a reader by the sprite's kind: one
 * composes a drawing, the other builds a mask or edge from bites. Both settle the frame through
 * ReadFrame before writing the SVG, which is written for that frame. They share one Attributes
 * object, from which each setting is taken, so the check for leftovers has to come last.
 */
#include "bake/art/Recipe.h"

#include "bake/Files.h"
#include "bake/art/Atlas.h"
#include "bake/art/Composer.h"
#include "bake/art/Looks.h"

#include <fmt/format.h>

namespace bake {

namespace {

constexpr double BITE_DENSITY = 0.5;
constexpr double AUTOMATIC_MARGIN = 2;
constexpr int MAX_FRAME_HOPS = 8;

// The rectangle that a sprite asks for, or else the one that holds its drawing.
Bounds ReadFrame(const Library& library, Attributes& attributes, const std::function<Bounds()>& drawn, int hops = 0)
{
    // The first source found wins: another sprite's frame, then a box, then a size, then the
    // drawing's own extent. `drawn` is called for the last one only, so a model with a box or size
    // is not composed.
    if (const auto other = attributes.Take("like")) {
        // Two sprites that are like each other would otherwise recurse without end.
        if (hops > MAX_FRAME_HOPS)
            throw BadValue("\"like\" goes round in a circle");
        const SpriteSource& model = library.FindSprite(*other);
        Attributes modelAttributes(*model.element, model.parameters);
        Composer composer(library);
        return ReadFrame(
            library, modelAttributes, [&] { return composer.Compose(model, composer.StyleOf(model)).Extent(); },
            hops + 1);
    }
    if (const std::optional<Bounds> box = attributes.Box("box"))
        return *box;
    if (attributes.Has("size")) {
        const Point size = attributes.Pair("size", {});
        const Point pivot = attributes.Pair("pivot", {0.5, 0.5});
        // The pivot counts up from the bottom edge while y runs down. Size 100 by 80 with pivot
        // (0.5, 0) gives the corner (-50, -80), so the origin lies in the middle of the bottom
        // edge.
        const Point corner = size * Point{-pivot.x, pivot.y - 1};
        return {corner, corner + size};
    }
    if (attributes.Has("pivot"))
        throw BadValue("a pivot needs a size; without one the origin is the pivot");
    const Bounds extent = drawn().Grown(AUTOMATIC_MARGIN);
    if (extent.Empty())
        throw BadValue("nothing is drawn, and no size is given");
    // Rounded outwards to whole units: an extent from 0.3 to 9.6 grows to -1.7 and 11.6, then
    // becomes -2 to 12.
    return {{std::floor(extent.low.x), std::floor(extent.low.y)}, {std::ceil(extent.high.x), std::ceil(extent.high.y)}};
}

void ReadDrawn(Recipe& recipe, const Library& library, const SpriteSource& sprite, Attributes& attributes)
{
    Composer composer(library);
    const Drawing drawing = composer.Compose(sprite, composer.StyleOf(sprite));
    recipe.frame = ReadFrame(library, attributes, [&] { return drawing.Extent(); });
    recipe.svg = drawing.Document(recipe.frame);
    recipe.density = attributes.Number("density", sprite.file->density);

    if (const auto border = attributes.Take("border")) {
        const std::vector<double> v = Numbers(*border, 1, 4);
        // Missing numbers repeat as in CSS: "4 8" becomes 4, 8, 4, 8. Entries 0 and 2 share the
        // width, 1 and 3 the height.
        recipe.border = {v[0], v[1 % v.size()], v[2 % v.size()], v[3 % v.size()]};
        const Point size = recipe.frame.Size();
        if (v.size() == 3 || recipe.border[0] + recipe.border[2] > size.x ||
            recipe.border[1] + recipe.border[3] > size.y)
            throw BadValue("a border is 1, 2 or 4 numbers that fit in the sprite");
    }
    const bool tiled = attributes.Flag("tile");
    recipe.untrimmed = tiled || !recipe.border.empty();
    recipe.bleeds = attributes.Flag("bleed") || tiled;
    recipe.mayBeEmpty = attributes.Flag("empty");
    recipe.traced = attributes.Flag("outline");
    // The composer deals with these itself. Taking them here keeps them from being rejected as
    // leftovers.
    for (const char* usedWhileComposing : {"name", "ink", "look", "bites", "bitten", "opacity", "blur"})
        attributes.Take(usedWhileComposing);
}

void ReadBiteStage(Recipe& recipe, const Library& library, const SpriteSource& sprite, Attributes& attributes)
{
    const Bitten bitten = ReadBites(attributes.Require("at"), sprite.bites);
    const double width = attributes.Number("ink", Style::INK_WIDTH);
    // A bite stage has no drawing to measure, so it offers an empty extent.
    recipe.frame = ReadFrame(library, attributes, [] { return Bounds{}; });
    const bool mask = sprite.kind == SpriteSource::Kind::BiteMask;
    recipe.svg = (mask ? BiteMask(bitten, recipe.frame) : BiteEdge(bitten, width)).Document(recipe.frame);
    recipe.density = attributes.Number("density", BITE_DENSITY);
    recipe.bleeds = recipe.mayBeEmpty = true;
    attributes.Take("mask");
    attributes.Take("edge");
}

} // namespace

std::string Recipe::Fingerprint() const
{
    // A new setting that changes the baked image must be added here, or a change to it goes
    // unnoticed. `where` is left out, so a change in it alone does not count.
    return Hash(fmt::format("{} {} {} {} {} {} {} {}", name, Hash(svg), density, fmt::join(border, ","), untrimmed,
                            bleeds, mayBeEmpty, traced));
}

Recipe MakeRecipe(const Library& library, const SpriteSource& sprite)
{
    return sprite.element->Blame([&] {
        Recipe recipe{sprite.name, sprite.element->Where()};
        Attributes attributes(*sprite.element, sprite.parameters);
        (sprite.kind == SpriteSource::Kind::Drawn ? ReadDrawn : ReadBiteStage)(recipe, library, sprite, attributes);
        attributes.RejectLeftovers();

        const Point size = recipe.frame.Size();
        // This comes before the division below, which needs a side that is not 0.
        if (recipe.frame.ShortSide() < 1 || recipe.density <= 0)
            throw BadValue("size and density must be above 0");
        // What would not fit on a page is baked a little coarser.
        recipe.density = std::min(recipe.density, MAX_PAGE_SIDE / std::max(size.x, size.y));
        return recipe;
    });
}

} // namespace bake
