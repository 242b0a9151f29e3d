/*
 * Reads shape elements into paths and works out where their copies go. ReadShape tries the known
 * tags in PlainShape and then rounds corners if asked; ReadPlacements builds a list of matrices
 * that repeat, ring and mirror multiply in turn. ReadBites reuses the scalloped outline for tooth
 * marks. Shapes are made in their own coordinates, and bad numbers throw BadValue. Lettering is
 * the one part with shared state, a lock around its text layout.
 */
#include "bake/art/Shapes.h"

#include <cairo.h>
#include <mutex>

namespace bake {

namespace {

constexpr int MAX_COUNT = 500;
constexpr size_t MAX_COPIES = 20000;
constexpr int TEETH = 11;

int Count(double number)
{
    // Checked before the cast, which then drops the fraction: 2.7 counts as 2. Multiply and
    // Scallop rely on at least 1.
    if (number < 1 || number > MAX_COUNT)
        throw BadValue("a count must be from 1 to " + std::to_string(MAX_COUNT));
    return static_cast<int>(number);
}

Path Rectangle(Attributes& attributes)
{
    std::optional<Bounds> box = attributes.Box("box");
    // A box wins over a size, which is centred on the origin, and that over SVG's x, y, width and
    // height.
    if (!box && attributes.Has("size")) {
        const Point size = attributes.Pair("size", {});
        box = {size * -0.5, size * 0.5};
    } else if (!box) {
        const Point corner{attributes.Number("x", 0), attributes.Number("y", 0)};
        if (!attributes.Has("width") || !attributes.Has("height"))
            throw BadValue("needs size, box, or width and height");
        box = {corner, corner + Point{attributes.Number("width", 0), attributes.Number("height", 0)}};
    }
    return Path::Box(*box, attributes.Number("r", attributes.Number("rx", 0)));
}

Path Oval(Attributes& attributes)
{
    if (!attributes.Has("r") && !(attributes.Has("rx") && attributes.Has("ry")))
        throw BadValue("needs the attribute r");
    const Point radius = attributes.Pair("r", {attributes.Number("rx", 0), attributes.Number("ry", 0)});
    return Path::Ellipse({attributes.Number("cx", 0), attributes.Number("cy", 0)}, radius);
}

Polyline Points(Attributes& attributes)
{
    // Four numbers are two points, the fewest that make a line.
    const std::vector<double> numbers = Numbers(attributes.Require("points"), 4, SIZE_MAX);
    if (numbers.size() % 2 != 0)
        throw BadValue("points come in pairs");
    Polyline points;
    for (size_t i = 0; i < numbers.size(); i += 2)
        points.push_back({numbers[i], numbers[i + 1]});
    return points;
}

// A smooth closed curve through the points (Catmull-Rom).
Path Blob(const Polyline& points)
{
    const auto at = [&](size_t i) { return points[i % points.size()]; };
    Path path;
    path.MoveTo(at(1));
    // Starting at 1 keeps at(i - 1) from going below 0, which would wrap round as size_t. The last
    // turn ends at at(size + 1), the starting point again.
    for (size_t i = 1; i <= points.size(); ++i)
        path.CurveTo(at(i) + (at(i + 1) - at(i - 1)) * 0.18, at(i + 1) - (at(i + 2) - at(i)) * 0.18, at(i + 1));
    path.Close();
    return path;
}

// An ellipse with a rim of round bumps.
Path Scallop(Point radius, int bumps)
{
    // Neighbouring rim points on the unit circle lie 2 * sin(180 / bumps) apart. A radius 1.12
    // times half of that makes each bump a little flatter than a half circle.
    const double bump = std::sin(Radians(180.0 / bumps)) * 1.12;
    Path path;
    path.MoveTo({0, -1});
    // The last bump ends on the starting point itself, so rounding leaves no tiny closing edge.
    for (int i = 1; i <= bumps; ++i)
        path.ArcTo({bump, bump}, 0, false, true, i == bumps ? Point{0, -1} : Point::Towards(360.0 * i / bumps - 90));
    path.Close();
    // Shrinks the whole so that the bumps' tips, not their feet, come out near the radius. For 10
    // bumps, bump is 0.346 and the factor 0.88.
    return path.Transformed(Matrix::Scale(radius * (1 / (1 + bump * 0.4))));
}

// The outlines of a line of text, centred on the origin.
Path Lettering(const std::string& text, double size, const std::string& anchor)
{
    constexpr double FONT_SIZE = 200;
    constexpr double HALF_CAPITAL = 0.35 * FONT_SIZE;
    if (anchor != "start" && anchor != "middle" && anchor != "end")
        throw BadValue("anchor is start, middle or end");

    // Static, so all callers share it: one thread at a time lays out text.
    static std::mutex fontMutex;
    const std::scoped_lock lock(fontMutex);
    // Cairo drops the letters that lie far outside its surface.
    constexpr int LONGEST_LINE = 32000;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, LONGEST_LINE, 1);
    cairo_t* cairo = cairo_create(surface);
    cairo_select_font_face(cairo, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cairo, FONT_SIZE);
    cairo_text_path(cairo, text.c_str());
    cairo_path_t* glyphs = cairo_copy_path(cairo);

    Path path;
    // An entry's length counts its header as well as its points, so the points start at index 1.
    for (int i = 0; i < glyphs->num_data; i += glyphs->data[i].header.length) {
        const auto point = [&](int n) { return Point{glyphs->data[i + n].point.x, glyphs->data[i + n].point.y}; };
        switch (glyphs->data[i].header.type) {
            case CAIRO_PATH_MOVE_TO: path.MoveTo(point(1)); break;
            case CAIRO_PATH_LINE_TO: path.LineTo(point(1)); break;
            case CAIRO_PATH_CURVE_TO: path.CurveTo(point(1), point(2), point(3)); break;
            case CAIRO_PATH_CLOSE_PATH: path.Close(); break;
        }
    }
    cairo_path_destroy(glyphs);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);

    const Bounds extent = path.Extent();
    const double anchorX = anchor == "start" ? extent.low.x : anchor == "end" ? extent.high.x : extent.Centre().x;
    // Moves first, in the units of the large font, and scales afterwards. The baseline drops by 70
    // to centre capitals 140 high; at size 48 that is 16.8.
    return path.Transformed(Matrix::Scale(Point{size, size} * (1 / FONT_SIZE)) *
                            Matrix::Move({-anchorX, HALF_CAPITAL}));
}

std::optional<Path> PlainShape(const std::string& tag, Attributes& a, const std::string& text)
{
    if (tag == "path")
        return ParsePath(a.Require("d"));
    if (tag == "rect")
        return Rectangle(a);
    if (tag == "circle" || tag == "ellipse" || tag == "shadow")
        return Oval(a);
    if (tag == "line")
        return Path::Through({{a.Number("x1", 0), a.Number("y1", 0)}, {a.Number("x2", 0), a.Number("y2", 0)}}, false);
    if (tag == "polygon" || tag == "polyline")
        return Path::Through(Points(a), tag == "polygon");
    if (tag == "blob")
        return Blob(Points(a));
    if (tag == "star") {
        // One radius is the outer one, and the inner then becomes 0.55 of it: "50" gives 50 and
        // 27.5.
        const std::vector<double> radii = Numbers(a.Require("r"), 1, 2);
        return Star(Count(a.Number("n", 5)), radii[0], radii.size() == 2 ? radii[1] : radii[0] * 0.55);
    }
    if (tag == "scallop")
        return Scallop(a.Pair("r", {50, 50}), Count(a.Number("n", 10)));
    if (tag == "text")
        return Lettering(text, a.Number("size", 48), a.Take("anchor").value_or("middle"));
    // Tells the caller that the tag is not a shape's, which is no error here.
    return std::nullopt;
}

// Replaces each placement with `count` copies, each a `step` further than the last.
void Multiply(std::vector<Matrix>& placements, int count, const Matrix& step)
{
    const size_t originals = placements.size();
    if (originals * count > MAX_COPIES)
        throw BadValue("too many copies");
    // Reads copies that this same loop has added, so each step builds on the last. With 2
    // originals and a count of 3, turns 0 and 1 make the second pair, and turns 2 and 3 make the
    // third from it.
    for (size_t i = 0; i < originals * (count - 1); ++i)
        placements.push_back(step * placements[i]);
}

} // namespace

Path Star(int points, double outer, double inner)
{
    Polyline corners;
    // Outer and inner corners take turns, starting at the top. Five points make ten corners, 36
    // degrees apart.
    for (int i = 0; i < points * 2; ++i)
        corners.push_back(Point::Towards(180.0 * i / points - 90) * (i % 2 == 0 ? outer : inner));
    return Path::Through(corners, true);
}

std::optional<Path> ReadShape(const std::string& tag, Attributes& attributes, const std::string& text)
{
    const std::optional<Path> path = PlainShape(tag, attributes, text);
    // Only corners between two straight pieces get rounded, so "round" leaves a circle or blob as
    // it is.
    return path && attributes.Has("round") ? path->WithRoundCorners(attributes.Number("round", 0)) : path;
}

std::vector<Matrix> ReadPlacements(Attributes& attributes)
{
    // Acts before the placement: first the transform, then the scale, then the turn.
    const Matrix own = Matrix::Turn(attributes.Number("rot", 0)) * Matrix::Scale(attributes.Pair("scale", {1, 1})) *
                       ParseTransform(attributes.Take("transform").value_or(""));
    std::vector<Matrix> placements;
    for (const std::string& place : Split(attributes.Take("at").value_or("0 0"), ';')) {
        const std::vector<double> v = Numbers(place, 2, 4);
        const double scale = v.size() > 3 ? v[3] : 1;
        // With "10 20 90 2" the point (1, 0) is scaled to (2, 0), turned to (0, 2) and moved to
        // (10, 22).
        placements.push_back(Matrix::Move({v[0], v[1]}) * Matrix::Turn(v.size() > 2 ? v[2] : 0) *
                             Matrix::Scale({scale, scale}) * own);
    }
    // Rows multiply each other: "3 10 0; 2 0 20" makes a grid of 3 by 2.
    for (const std::string& row : Split(attributes.Take("repeat").value_or(""), ';')) {
        const std::vector<double> v = Numbers(row, 3, 3);
        Multiply(placements, Count(v[0]), Matrix::Move({v[1], v[2]}));
    }
    if (const auto ring = attributes.Take("ring")) {
        const std::vector<double> v = Numbers(*ring, 1, 2);
        // Without an angle the copies share the full circle: "6" puts them 60 degrees apart. They
        // turn about the origin, so placements away from it spread into a ring.
        Multiply(placements, Count(v[0]), Matrix::Turn(v.size() == 2 ? v[1] : 360 / v[0]));
    }
    if (const auto axis = attributes.Take("mirror")) {
        if (*axis != "x" && *axis != "y")
            throw BadValue("mirror is x (left and right) or y (up and down)");
        // Comes last, so it reflects the repeated and ringed copies too.
        Multiply(placements, 2, Matrix::Scale(*axis == "x" ? Point{-1, 1} : Point{1, -1}));
    }
    return placements;
}

Bitten ReadBites(std::string_view list, size_t count)
{
    const std::vector<std::string> bites = Split(list, ';');
    if (count > bites.size())
        throw BadValue("there are only " + std::to_string(bites.size()) + " bites");
    Bitten bitten;
    for (size_t bite = 0; bite < count; ++bite) {
        // Once all is eaten the outlines no longer matter, so earlier bites are dropped and `gone`
        // stays empty.
        if (bites[bite] == "all")
            return {{}, true};
        const std::vector<double> v = Numbers(bites[bite], 3, SIZE_MAX);
        if (v.size() % 3 != 0)
            throw BadValue("a bite is \"x y radius\", or several of those");
        // One bite may have several parts: "0 0 10 5 5 8" adds two scallops, each moved to its own
        // centre.
        for (size_t i = 0; i < v.size(); i += 3)
            bitten.gone.Add(Scallop({v[i + 2], v[i + 2]}, TEETH).Transformed(Matrix::Move({v[i], v[i + 1]})));
    }
    return bitten;
}

} // namespace bake
