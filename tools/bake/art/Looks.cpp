/*
 * Reworks a drawing into derived versions with the help of its silhouette. The constructor reads
 * the wanted looks from an element's attributes; Prepare must run before painting, since it
 * changes the style's colours, and Finish afterwards, on the result. Finish applies coating,
 * border, bites, blur and opacity in that order, so that the border surrounds the coating and the
 * bites cut through both. BiteMask and BiteEdge stand apart and draw the bites as white drawings
 * of their own.
 */
#include "bake/art/Looks.h"

namespace bake {

namespace {

constexpr double SUGAR_THICKNESS = 13;
constexpr double STICKER_BORDER = 12;
constexpr Colour SYRUP{1, 0.84, 0.5};
constexpr Colour SYRUP_LIT{1, 0.95, 0.78};

// Paints opaquely and then fades the result as a whole, because areas at half opacity would
// otherwise show as three quarters where they overlap.
Drawing Grown(const Figure& figure, const Colour& colour, double by)
{
    Drawing drawing;
    drawing.FillGrown(figure, colour.WithAlpha(1).Css(), by);
    if (colour.a < 1)
        drawing.Fade(colour.a);
    drawing.Cover(figure, by);
    return drawing;
}

void Coat(Drawing& drawing, double thickness, const Style& style)
{
    const Figure figure = drawing.Silhouette();
    const Bounds extent = Extent(figure);
    Drawing coated = Grown(figure, style.Seen(style.inkColour), thickness + style.Ink() * 0.8);
    coated.FillGrown(figure, style.Css(SYRUP), thickness);
    // Grown by 0.6 and shifted by about 0.39 of the thickness, the light stays just inside the
    // syrup, which is grown by the full thickness.
    Drawing lit = Grown(figure, style.Seen(SYRUP_LIT), thickness * 0.6);
    lit.Shift(Point{-0.25, -0.3} * thickness);
    coated.Add(lit);
    coated.Add(drawing);
    coated.Add(Grown(figure, style.Seen(SYRUP.WithAlpha(0.2)), thickness / 2));

    Path outline;
    for (const Area& area : figure)
        outline.Add(area.path);
    AddShine(coated, outline, extent.ShortSide() * 0.075, style.Seen(WHITE.WithAlpha(0.9)));
    // Places are fractions of the extent, measured from its centre: on a 100 by 200 figure at the
    // origin the first star lands at (77, 140) with radius 13.
    for (const auto& [place, size] : {std::pair{Point{0.27, 0.2}, 0.13}, {Point{0.3, -0.3}, 0.08}}) {
        const double radius = extent.ShortSide() * size;
        const Matrix there = Matrix::Move(extent.Centre() + extent.Size() * place);
        coated.Fill(Star(4, radius, radius * 0.3).Transformed(there), style.Css(WHITE));
    }
    drawing = coated;
}

void Bite(Drawing& drawing, const Bitten& bitten, const Style& style)
{
    if (bitten.nothingLeft) {
        drawing = {};
        return;
    }
    const Path gone = bitten.gone.Transformed(style.matrix);
    Drawing edge;
    // The stroke straddles the bite's outline, so double width leaves one ink width once Erase has
    // removed the inner half. The mask keeps the line from showing outside the food.
    edge.Stroke(gone, style.Css(style.inkColour), style.Ink() * 2);
    edge.Mask(Grown(drawing.Silhouette(), WHITE, 0));
    drawing.Add(edge);
    drawing.Erase(gone);
}

} // namespace

Looks::Looks(Attributes& attributes) : _blur(attributes.Number("blur", 0)), _opacity(attributes.Number("opacity", 1))
{
    for (const std::string& look : Split(attributes.Take("look").value_or(""), ';')) {
        const std::vector<std::string> words = Words(look);
        const auto amount = [&](double fallback) { return words.size() > 1 ? Numbers(words[1], 1, 1)[0] : fallback; };
        if (words[0] == "locked")
            _locked = true;
        else if (words[0] == "silhouette")
            _silhouette = words.size() > 1 ? words[1] : "#8A7377";
        else if (words[0] == "sugar")
            _sugar = amount(SUGAR_THICKNESS);
        else if (words[0] == "sticker")
            _sticker = amount(STICKER_BORDER);
        else if (words[0] != "none")
            throw BadValue("unknown look \"" + look + "\": there are locked, silhouette, sugar and sticker");
    }
    if (const auto bites = attributes.Take("bites")) {
        // Without "bitten" the listed bites are counted. A count below 1 leaves the drawing whole,
        // and 2.7 counts as 2.
        const double count = attributes.Number("bitten", static_cast<double>(Split(*bites, ';').size()));
        if (count >= 1)
            _bitten = ReadBites(*bites, static_cast<size_t>(count));
    }
}

void Looks::Prepare(Style& style) const
{
    style.veiled = style.veiled || _locked;
    if (_silhouette)
        style.flat = style.palette->Find(*_silhouette).base;
}

void Looks::Finish(Drawing& drawing, const Style& style) const
{
    if (drawing.Extent().Empty())
        return;
    // The coating thins when the matrix shrinks but does not thicken when it enlarges: 13 becomes
    // 6.5 at zoom 0.5 and stays 13 at zoom 2. The sticker's border ignores the zoom.
    if (_sugar > 0 && !drawing.Silhouette().empty())
        Coat(drawing, _sugar * std::min(1.0, style.matrix.Zoom()), style);
    if (_sticker > 0) {
        Drawing bordered = Grown(drawing.Silhouette(), WHITE, _sticker);
        bordered.Add(drawing);
        drawing = bordered;
    }
    if (_bitten)
        Bite(drawing, *_bitten, style);
    if (_blur > 0)
        drawing.Blur(_blur * style.matrix.Zoom());
    if (_opacity < 1)
        drawing.Fade(_opacity);
}

Drawing BiteMask(const Bitten& bitten, const Bounds& frame)
{
    Drawing drawing;
    if (!bitten.nothingLeft) {
        drawing.Fill(Path::Box(frame), WHITE.Css());
        drawing.Erase(bitten.gone);
    }
    return drawing;
}

Drawing BiteEdge(const Bitten& bitten, double width)
{
    Drawing drawing;
    // Half of the doubled line falls inside the bite and is erased: width 2 is stroked as 4 and
    // leaves 2.
    drawing.Stroke(bitten.gone, WHITE.Css(), width * 2);
    drawing.Erase(bitten.gone);
    return drawing;
}

} // namespace bake
