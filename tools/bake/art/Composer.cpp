/*
 * Walks an element tree recursively and builds one drawing from it. Children handles parameters
 * and repeats, Placed works out positions and looks, and Content passes the element on as a shape,
 * merge, slot, part or borrowed sprite, which may lead back to Children. A Scope carries
 * parameters, style and merge target downwards and is copied before it is altered, so changes do
 * not reach the elements outside. The depth and element counters belong to the Composer and run on
 * through all this nesting.
 */
#include "bake/art/Composer.h"

#include "bake/art/Looks.h"

namespace bake {

namespace {

constexpr int MAX_DEPTH = 48;
constexpr int MAX_ELEMENTS = 50000;
constexpr double SHADOW_STRENGTH = 0.17;

Drawing Shadow(const Path& path, const Style& style)
{
    Drawing drawing;
    if (style.flat)
        return drawing;
    const Colour dark = INK.WithAlpha(SHADOW_STRENGTH);
    // Seven evenly spaced stops, six of them equal, keep the shadow even to five sixths of the
    // radius and fade it out over the last sixth.
    drawing.Fill(path, drawing.Gradient('r', {dark, dark, dark, dark, dark, dark, INK.WithAlpha(0)}));
    drawing.Reach(path.Extent());
    return drawing;
}

// Centres what `draw` makes on the origin, as large as fits in `size`.
Drawing Fitted(Point size, Style style, const std::function<Drawing(const Style&)>& draw)
{
    // The matrix is taken out so that the first drawing is measured in its own units. That drawing
    // is used only for its extent, yet its shapes count towards MAX_ELEMENTS like the rest.
    const Matrix outer = std::exchange(style.matrix, {});
    const Bounds extent = draw(style).Extent();
    if (extent.ShortSide() <= 0)
        return {};
    // Ink shrinks less than the rest, so it is given room of its own.
    const double room = style.inkWidth / 2;
    // With an ink width of 6, a 200 by 100 extent fitted into 100 by 100 gets min(97 / 200, 97 /
    // 100) = 0.485.
    const double zoom = std::min((size.x - room) / extent.Size().x, (size.y - room) / extent.Size().y);
    // Read from the right: the centre moves to the origin, then the zoom applies, then the outer
    // placement.
    style.matrix = outer * Matrix::Scale({zoom, zoom}) * Matrix::Move(extent.Centre() * -1);
    return draw(style);
}

} // namespace

Style Composer::StyleOf(const SpriteSource& sprite, const Matrix& matrix) const
{
    Style style{&_library.palette, matrix};
    sprite.file->root.Blame([&] { style.SetInk(sprite.file->ink); });
    // Comes after the file's ink, so the sprite's own has the last word.
    if (const std::string* ink = sprite.element->Find("ink"))
        style.SetInk(Substitute(*ink, sprite.parameters));
    return style;
}

Drawing Composer::Compose(const SpriteSource& sprite, const Style& style)
{
    Attributes attributes(*sprite.element, sprite.parameters);
    const Looks looks(attributes);
    Scope scope{sprite.file, sprite.parameters, style};
    // Looks work in two halves: Prepare changes the style the children are drawn in, Finish works
    // on the drawing they made.
    looks.Prepare(scope.style);
    Drawing drawing = Children(*sprite.element, scope);
    looks.Finish(drawing, scope.style);
    return drawing;
}

// `scope` is a copy, so what a let assigns holds for the siblings after it and what they contain,
// and is gone when this returns.
Drawing Composer::Children(const Element& parent, Scope scope)
{
    if (++_depth > MAX_DEPTH)
        throw BadValue("nested too deeply: does a part or sprite draw itself?");
    Drawing drawing;
    for (const Element& child : parent.children) {
        child.Blame([&] {
            if (child.tag == "let")
                return Assign(child, scope.parameters);
            if (child.tag == "row" && parent.tag == "sprite")
                return;
            for (Parameters& parameters : Copies(child, scope.parameters)) {
                // Each repeat lends its parameters to the scope and takes them back, so the next
                // sibling sees the original values again.
                std::swap(scope.parameters, parameters);
                drawing.Add(Placed(child, scope));
                std::swap(scope.parameters, parameters);
            }
        });
    }
    --_depth;
    return drawing;
}

Drawing Composer::Placed(const Element& element, const Scope& scope)
{
    Attributes shared(element, scope.parameters);
    const std::vector<Matrix> placements = ReadPlacements(shared);
    const Looks looks(shared);
    const Point fit = shared.Pair("fit", {});
    Scope inner = scope;
    looks.Prepare(inner.style);
    // The ink is looked up but not taken, because Shape still asks whether the element has one. It
    // is taken after Content, just before the leftovers are rejected.
    if (const std::string* ink = element.Find("ink"))
        inner.style.SetInk(Substitute(*ink, scope.parameters));
    Style style = inner.style;

    const auto draw = [&](const Style& placed) {
        if (++_elements > MAX_ELEMENTS)
            throw BadValue("the sprite has too many shapes");
        // Every placement, and each pass of Fitted, takes the attributes anew, so each starts from
        // a copy of what placement and looks have left.
        Attributes attributes = shared;
        inner.style = placed;
        Drawing drawing = Content(element, attributes, inner);
        attributes.Take("ink");
        attributes.RejectLeftovers();
        looks.Finish(drawing, placed);
        return drawing;
    };
    Drawing all;
    for (const Matrix& placement : placements) {
        style.matrix = scope.style.matrix * placement;
        // A `fit` of zero by zero, the fallback, means natural size.
        all.Add(fit == Point{} ? draw(style) : Fitted(fit, style, draw));
    }
    return all;
}

Drawing Composer::Content(const Element& element, Attributes& attributes, const Scope& scope)
{
    const std::string& tag = element.tag;
    if (tag == "g")
        return Children(element, scope);
    if (tag == "merge")
        return Merge(element, attributes, scope);
    if (tag == "draw")
        return Borrow(_library.FindSprite(attributes.Require("sprite")), scope.style);
    if (tag == "slot") {
        if (!scope.caller)
            throw BadValue("a slot belongs in a part");
        // A slot's children were written where the part is used, so they see that place's file and
        // parameters, but are drawn with the style and merge target of the slot. The copied scope
        // also brings its own caller, so a slot among these children refers to the part one level
        // further out.
        Scope outer = *scope.callerScope;
        outer.style = scope.style;
        outer.merging = scope.merging;
        return Children(*scope.caller, outer);
    }
    // Any tag that is not a shape is looked up as a part.
    if (const std::optional<Path> path = ReadShape(tag, attributes, Substitute(element.text, scope.parameters)))
        return Shape(element, path->Transformed(scope.style.matrix), attributes, scope);
    return UsePart(element, attributes, scope);
}

Drawing Composer::Shape(const Element& element, const Path& path, Attributes& attributes, Scope scope)
{
    if (element.tag == "shadow")
        return Shadow(path, scope.style);

    // Letters are thickened a little: the font's bold is light beside the ink.
    constexpr double LETTER_WEIGHT = 0.045;
    const bool text = element.tag == "text";
    // The path is already in its final place, so the tube's width must be scaled as well: 4 at
    // zoom 0.5 becomes 2.
    const double tube = attributes.Number("tube", 0) * scope.style.matrix.Zoom();
    const Figure figure = {{path, tube, tube <= 0}};
    const bool bare =
        !attributes.Has("paint") && !attributes.Has("fill") && !attributes.Has("stroke") && !attributes.Has("ink");
    // Only shapes without paint, fill, stroke or ink of their own join the merged figure. Others
    // are painted as details on top of it.
    if (scope.merging && bare) {
        scope.merging->push_back(figure.front());
        return {};
    }
    if (text && !attributes.Has("paint")) {
        const Style& style = scope.style;
        const std::optional<std::string> fill = attributes.Take("fill");
        const double weight = path.Extent().ShortSide() * LETTER_WEIGHT / 2;
        // Letters without a fill are white with ink round them; a fill drops that ink unless the
        // element names one itself.
        const double ink = !fill || attributes.Has("ink") ? style.Ink() : 0;
        Drawing drawing;
        if (ink > 0)
            drawing.FillGrown(figure, style.Css(style.inkColour), weight + ink);
        // Goes over the wider ink layer, so that only a rim of width `ink` shows. For text 40
        // units high the weight is 40 * 0.045 / 2 = 0.9.
        drawing.FillGrown(figure, style.Css(style.palette->Find(fill.value_or("white")).base), weight);
        drawing.Cover(figure, weight + ink);
        return drawing;
    }
    // Shapes inside this one are its details, so an outer merge must not collect them.
    scope.merging = nullptr;
    const Style style = scope.style;
    // A shape's own ink is not meant for the details inside it; "ink=0" would hide their lines.
    if (scope.style.inkWidth <= 0)
        scope.style.inkWidth = Style::INK_WIDTH;
    return PaintFigure(figure, text || tube > 0, Children(element, scope), attributes, style);
}

Drawing Composer::Merge(const Element& element, Attributes& attributes, Scope scope)
{
    Figure figure;
    scope.merging = &figure;
    // Fills `figure` through the scope while it draws, so the test for an empty figure has to come
    // afterwards.
    const Drawing details = Children(element, scope);
    if (figure.empty())
        throw BadValue("holds no bare shape to merge");
    return PaintFigure(figure, true, details, attributes, scope.style);
}

Drawing Composer::UsePart(const Element& element, Attributes& attributes, const Scope& scope)
{
    const Library::Part part = _library.FindPart(element.tag, *scope.file);
    // Parameters start from the constants of the part's own file. The caller's values get in only
    // through the attributes the part declares.
    Scope inner{part.file, part.file->constants, scope.style, &element, &scope, scope.merging};
    part.element->Blame([&] {
        for (const auto& [name, fallback] : part.element->attributes) {
            const std::optional<std::string> given = attributes.Take(name);
            // A fallback may use constants and parameters already filled in.
            inner.parameters[name] = given ? *given : Substitute(fallback, inner.parameters);
        }
    });
    try {
        return Children(*part.element, inner);
    } catch (const BadValue&) {
        throw;
    } catch (const std::runtime_error& error) {
        // The fault may lie in a value that was handed to the part.
        const std::string message = error.what(), use = ", used at " + element.Where();
        // A part that uses itself would otherwise add the same place again at each level on the
        // way out.
        throw std::runtime_error(message.ends_with(use) ? message : message + use);
    }
}

Drawing Composer::Borrow(const SpriteSource& sprite, const Style& outer)
{
    if (sprite.kind != SpriteSource::Kind::Drawn)
        throw BadValue("bite masks cannot be drawn into other sprites");
    Style style = StyleOf(sprite, outer.matrix);
    // A borrowed sprite keeps its own ink in proportion: where the surrounding ink is half of
    // INK_WIDTH, its ink is halved too.
    style.inkWidth *= outer.inkWidth / Style::INK_WIDTH;
    style.veiled = outer.veiled;
    style.flat = outer.flat;
    return sprite.element->Blame([&] { return Compose(sprite, style); });
}

} // namespace bake
