/*
 * Paints a figure in the house style: ink, fill with shade, details with shine, then strokes.
 * PaintFigure sets the order, and the helpers turn attribute text into colours, offsets and
 * widths. Lengths written in attributes are scaled by the matrix's zoom, while automatic ones come
 * from the figure's own extent. Style decides how wide ink gets and how a colour looks when the
 * thing is flat or veiled.
 */
#include "bake/art/Style.h"

namespace bake {

namespace {

// The shade's reach and the shine's width, as parts of a shape's short side, and their limits.
constexpr double SHADE_DEPTH = 0.11, MIN_SHADE = 2, MAX_SHADE = 26;
constexpr double SHINE_WIDTH = 0.07, MIN_SHINE = 3, MAX_SHINE = 20;
constexpr double DEFAULT_SHINE = 0.6;

// A colour, or a gradient: "v top bottom", "h left right" or "r centre rim", with any number of stops.
std::string ReadPaint(const std::string& text, Drawing& drawing, const Style& style)
{
    const std::vector<std::string> words = Words(text);
    // Fewer than three words cannot be a gradient, which needs its letter and two stops, so the
    // whole text is looked up as one colour.
    if (words.size() < 3 || (words[0] != "v" && words[0] != "h" && words[0] != "r"))
        return style.Css(style.palette->Find(Trim(text)).base);
    std::vector<Colour> stops;
    for (size_t i = 1; i < words.size(); ++i)
        stops.push_back(style.Seen(style.palette->Find(words[i]).base));
    return drawing.Gradient(words[0][0], stops);
}

Point ReadShadeOffset(Attributes& attributes, const Bounds& extent, const Style& style)
{
    // A short side of 100 gives a depth of 11 and an offset of (7.7, 11). The limits hold for this
    // automatic depth only, not for one that is asked for.
    double depth = std::clamp(extent.ShortSide() * SHADE_DEPTH, MIN_SHADE, MAX_SHADE);
    if (const auto text = attributes.Take("shade")) {
        const std::vector<double> v = Numbers(*text, 1, 2);
        if (v.size() == 2)
            return Point{v[0], v[1]} * style.matrix.Zoom();
        depth = v[0] * style.matrix.Zoom();
    }
    return {depth * 0.7, depth};
}

void FillShaded(Drawing& drawing, const Path& inside, const std::string& paint, Point offset, const Style& style)
{
    const std::vector<std::string> colours = Words(paint);
    if (colours.empty() || colours.size() > 2)
        throw BadValue("paint is a colour and, if wanted, its shade");
    Swatch swatch = style.palette->Find(colours[0]);
    if (colours.size() == 2)
        swatch.shade = style.palette->Find(colours[1]).base;
    // shade="0" ends up here and gives a flat fill that keeps the colour's own alpha.
    if (offset == Point{})
        return drawing.Fill(inside, style.Css(swatch.base));

    // The whole shape gets the shade, and the base colour goes on top, moved back by the offset
    // and clipped. With a positive offset the shade is left showing along the right and lower
    // edges.
    Drawing body, lit;
    body.Fill(inside, style.Css(swatch.shade.WithAlpha(1)));
    lit.Fill(inside.Transformed(Matrix::Move(offset * -1)), style.Css(swatch.base.WithAlpha(1)));
    lit.Clip(inside);
    body.Add(lit);
    // Both layers are painted opaque and faded together; see-through layers would let the shade
    // show through the base colour.
    if (swatch.base.a < 1)
        body.Fade(swatch.base.a);
    drawing.Add(body);
}

std::string ReadDashes(Attributes& attributes, const Style& style)
{
    std::string dashes;
    for (const char* name : {"dash", "stroke-dasharray"})
        for (const double length : Numbers(attributes.Take(name).value_or(""), 0, 8))
            dashes += std::to_string(length * style.matrix.Zoom()) + " ";
    return std::string(Trim(dashes));
}

// How far from `centre` the shape's last edge lies, in lengths of `ray`.
double Reach(const std::vector<Polyline>& lines, Point centre, Point ray)
{
    double farthest = 0;
    for (const Polyline& line : lines) {
        for (size_t i = 0; i < line.size(); ++i) {
            const Point from = line[i] - centre, edge = line[(i + 1) % line.size()] - line[i];
            const double across = ray.Cross(edge);
            // The first cross product over `across` is the place along the edge, 0 to 1, where the
            // line of the ray meets it. Parallel edges have across 0 and are skipped.
            if (across != 0 && from.Cross(ray) / across >= 0 && from.Cross(ray) / across <= 1)
                farthest = std::max(farthest, from.Cross(edge) / across);
        }
    }
    return farthest;
}

} // namespace

void Style::SetInk(std::string_view ink)
{
    // Width and colour may come in either order, and the one left out keeps its value.
    for (const std::string& word : Words(ink)) {
        if (const std::optional<double> width = AsNumber(word))
            inkWidth = *width;
        else
            inkColour = palette->Find(word).base;
    }
}

// At zoom 0.25 the ink is half as wide, and above zoom 1 it gets no wider.
double Style::Ink() const
{
    // Ink thins more slowly than a drawing shrinks, so that thumbnails stay readable.
    return inkWidth * std::min(1.0, std::sqrt(matrix.Zoom()));
}

Colour Style::Seen(const Colour& colour) const
{
    // A flat colour wins over the veil and takes only the alpha of the colour it replaces.
    if (flat)
        return flat->WithAlpha(colour.a);
    if (!veiled)
        return colour;
    // A locked thing keeps its own colours, only a little faded under a warm veil, so that it still tempts and is
    // known at a glance; its padlock says that it is locked.
    constexpr Colour VEIL{0.97, 0.93, 0.91};
    constexpr double FADED = 0.3, VEILED = 0.25;
    const double light = 0.3 * colour.r + 0.59 * colour.g + 0.11 * colour.b;
    return colour.Towards({light, light, light}, FADED).Towards(VEIL, VEILED).WithAlpha(colour.a);
}

void AddShine(Drawing& drawing, const Path& shape, double width, const Colour& colour)
{
    // With y pointing down, 180 degrees is left and 270 is up, so the arc lies at the upper left.
    constexpr int FIRST_ANGLE = 204, LAST_ANGLE = 240, ANGLE_STEP = 3;
    const std::vector<Polyline> lines = shape.Flattened();
    const Bounds extent = shape.Extent();
    Polyline arc;
    for (int angle = FIRST_ANGLE; angle <= LAST_ANGLE; angle += ANGLE_STEP) {
        // Scaled by the extent, so that the arc follows a wide or tall shape and not a circle.
        const Point ray = Point::Towards(angle) * extent.Size();
        const Point inwards = Point::Towards(angle) * -(width * 1.6 + 3);
        if (const double reach = Reach(lines, extent.Centre(), ray); reach > 0)
            arc.push_back(extent.Centre() + ray * reach + inwards);
    }
    drawing.Stroke(Path::Through(arc, false), colour.Css(), width);
}

Drawing PaintFigure(Figure figure, bool united, Drawing details, Attributes& attributes, const Style& style)
{
    const bool inkAsked = attributes.Take("ink").has_value();
    const auto paint = attributes.Take("paint"), fill = attributes.Take("fill"), stroke = attributes.Take("stroke");
    const bool filled = paint || (fill && fill != "none");
    // Ink is on for paint, when asked for, and when nothing else is given. An element with only
    // SVG's fill or stroke gets none.
    const double ink = paint || inkAsked || (!fill && !stroke) ? style.Ink() : 0;
    const std::string dashes = ReadDashes(attributes, style);
    const Path inside = Inside(figure);
    const Bounds extent = Extent(figure);

    Drawing drawing;
    if (united && ink > 0) {
        // Grown outlines of all areas merge into one silhouette, and the fill then covers the
        // middle, so no ink runs between the parts.
        drawing.FillGrown(figure, style.Css(style.inkColour), ink);
        // This ink lies under the whole figure, where it must not show through glass.
        if (paint.value_or(fill.value_or("")).find('/') != std::string::npos || fill == "none")
            drawing.Erase(inside);
    }
    if (paint)
        FillShaded(drawing, inside, *paint, ReadShadeOffset(attributes, extent, style), style);
    else if (filled)
        drawing.Fill(inside, ReadPaint(*fill, drawing, style));

    if (const auto shine = attributes.Take("shine"); shine && !style.flat) {
        // "1" means the default strength, 0.6, and not full white; 0.9 is taken as it stands.
        const double strength = shine->empty() || shine == "1" ? DEFAULT_SHINE : Numbers(*shine, 1, 1).front();
        const double width = std::clamp(extent.ShortSide() * SHINE_WIDTH, MIN_SHINE, MAX_SHINE);
        AddShine(details, inside, width, style.Seen(WHITE.WithAlpha(std::clamp(strength, 0.0, 1.0))));
    }
    // The shine has joined the details by now, so one clip keeps both inside the shape.
    details.Clip(inside);
    drawing.Add(details);

    // stroke="colour width" is short for the two SVG attributes.
    double pen = attributes.Number("stroke-width", Style::INK_WIDTH);
    std::string penColour = stroke.value_or("none");
    if (const std::vector<std::string> words = Words(penColour); words.size() == 2) {
        // Either order works: "red 3" and "3 red" both give a pen of 3. Three words are a gradient
        // and pass by untouched.
        const size_t number = AsNumber(words[0]) ? 0 : 1;
        pen = Numbers(words[number], 1, 1).front();
        penColour = words[1 - number];
    }
    pen = penColour == "none" ? 0 : pen * style.matrix.Zoom();
    for (Area& area : figure) {
        if (pen > 0)
            drawing.Stroke(area.path, ReadPaint(penColour, drawing, style), pen, dashes);
        // Without a united outline each area gets its own ink, drawn over fill and details.
        if (!united && ink > 0)
            drawing.Stroke(area.path, style.Css(style.inkColour), ink, dashes);
        area.filled = area.filled && filled;
    }
    // A stroke lies half outside its path, but united ink lies wholly outside: ink 4 reaches out
    // by 4 when united, otherwise by 2.
    drawing.Cover(figure, std::max(pen / 2, united ? ink : ink / 2));
    return drawing;
}

} // namespace bake
