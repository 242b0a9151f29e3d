/*
 * Builds a drawing as SVG text, together with the definitions it refers to, its bounds and its
 * silhouette. Fill, Stroke and FillGrown append only text, so bounds and silhouette have to be
 * recorded separately, as Cover does. Effects such as Mask, Fade and Blur wrap everything drawn so
 * far in a group, so their order matters and later shapes stay outside them. Document finally
 * joins definitions and text into a complete SVG.
 */
#include "bake/art/Drawing.h"

#include "bake/Files.h"

#include <fmt/core.h>

namespace bake {

namespace {

std::string Region(const Bounds& bounds)
{
    return fmt::format(R"(x="{:.2f}" y="{:.2f}" width="{:.2f}" height="{:.2f}")", bounds.low.x, bounds.low.y,
                       bounds.Size().x, bounds.Size().y);
}

} // namespace

Path Inside(const Figure& figure)
{
    Path inside;
    for (const Area& area : figure) {
        // Turned the same way round, overlapping areas add up under SVG's nonzero rule instead of
        // cancelling into holes.
        if (area.filled)
            inside.Add(area.path.Clockwise());
        if (area.pen > 0)
            inside.Add(area.path.Thickened(area.pen));
    }
    return inside;
}

Bounds Extent(const Figure& figure)
{
    Bounds bounds;
    for (const Area& area : figure)
        bounds.Add(area.path.Extent().Grown(area.pen / 2));
    return bounds;
}

void Drawing::Fill(const Path& path, const std::string& paint)
{
    _svg += fmt::format(R"(<path d="{}" fill="{}"/>)", path.Data(), paint);
}

void Drawing::Stroke(const Path& path, const std::string& paint, double width, const std::string& dashes)
{
    _svg += fmt::format(R"(<path d="{}" fill="none" stroke="{}" stroke-width="{:.2f}" stroke-dasharray="{}"/>)",
                        path.Data(), paint, width, dashes.empty() ? "none" : dashes);
}

// A stroke lies half inside the path, so growing by 3 takes 6 more width: with a pen of 4 the
// stroke is 10 wide and reaches 5 out.
void Drawing::FillGrown(const Figure& figure, const std::string& paint, double by)
{
    for (const Area& area : figure)
        _svg += fmt::format(R"(<path d="{}" fill="{}" stroke="{}" stroke-width="{:.2f}"/>)", area.path.Data(),
                            area.filled ? paint : "none", paint, std::max(0.0, area.pen + 2 * by));
}

// Stops are spread evenly, three of them at 0, 0.5 and 1, so at least two are needed. 'r' is
// radial and 'v' runs downwards; anything else runs from left to right, SVG's default. The text
// begins inside the opening tag, which Define leaves open.
std::string Drawing::Gradient(char direction, const std::vector<Colour>& stops)
{
    std::string rest = direction == 'v' ? R"(x2="0" y2="1">)" : ">";
    for (size_t i = 0; i < stops.size(); ++i)
        rest += fmt::format(R"(<stop offset="{:.3f}" stop-color="{}"/>)", i / (stops.size() - 1.0), stops[i].Css());
    return Define(direction == 'r' ? "radialGradient" : "linearGradient", rest);
}

void Drawing::Add(const Drawing& other)
{
    _svg += other._svg;
    // Equal names mean equal content, so skipping those already present loses nothing.
    _definitions.insert(other._definitions.begin(), other._definitions.end());
    _silhouette.insert(_silhouette.end(), other._silhouette.begin(), other._silhouette.end());
    _bounds.Add(other._bounds);
}

void Drawing::Clip(const Path& inside)
{
    if (!_svg.empty())
        Wrap(fmt::format(R"(clip-path="{}")", Define("clipPath", fmt::format(R"(><path d="{}"/>)", inside.Data()))));
    // What was recorded no longer holds after the cut, so the caller has to cover the new shape
    // again if it matters.
    _silhouette.clear();
    _bounds = {};
}

void Drawing::Mask(const Drawing& whiteShows)
{
    // The mask's shapes may use gradients of their own, so those definitions must come along.
    _definitions.insert(whiteShows._definitions.begin(), whiteShows._definitions.end());
    const std::string rest = R"(maskUnits="userSpaceOnUse" x="-9999" y="-9999" width="19998" height="19998">)";
    Wrap(fmt::format(R"(mask="{}")", Define("mask", rest + whiteShows._svg)));
}

void Drawing::Erase(const Path& gone)
{
    Drawing mask;
    // White over the whole mask region keeps everything, and the black path on top takes its part
    // away.
    mask.Fill(Path::Box({{-9999, -9999}, {9999, 9999}}), "#fff");
    mask.Fill(gone, "#000");
    Mask(mask);
}

void Drawing::Fade(double opacity)
{
    Wrap(fmt::format(R"(opacity="{:.3f}")", opacity));
}

void Drawing::Blur(double radius)
{
    // The bounds grow first because they also set the filter's region, beyond which the blur is
    // cut off. A radius of 4 adds 10 on each side, so the bounds must already cover what was
    // drawn.
    _bounds = _bounds.Grown(radius * 2.5);
    const std::string rest = fmt::format(
        R"(filterUnits="userSpaceOnUse" color-interpolation-filters="sRGB" {}><feGaussianBlur stdDeviation="{:.2f}"/>)",
        Region(_bounds), radius);
    Wrap(fmt::format(R"(filter="{}")", Define("filter", rest)));
}

void Drawing::Shift(Point by)
{
    // Moves the picture only; bounds and silhouette stay where they were.
    Wrap(fmt::format("transform=\"translate({:.2f} {:.2f})\"", by.x, by.y));
}

void Drawing::Cover(const Figure& figure, double grownBy)
{
    // Widens the pen by the same rule as FillGrown, so equal arguments record what was painted.
    for (const Area& area : figure)
        _silhouette.push_back({area.path, area.pen + 2 * grownBy, area.filled});
    _bounds.Add(bake::Extent(figure).Grown(grownBy));
}

std::string Drawing::Document(const Bounds& frame) const
{
    // Without a fixed aspect ratio the frame fills the bitmap exactly, even when its sides were
    // rounded to whole pixels.
    std::string document = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" )"
                                       R"(preserveAspectRatio="none" stroke-linejoin="round" stroke-linecap="round">)",
                                       frame.low.x, frame.low.y, frame.Size().x, frame.Size().y);
    for (const auto& [id, definition] : _definitions)
        document += definition;
    return document + _svg + "</svg>";
}

// A definition is named after its content, so drawings can be joined without clashes.
std::string Drawing::Define(const std::string& tag, const std::string& rest)
{
    // The same content gives the same name, so defining it twice stores it once.
    const std::string id = "d" + Hash(tag + rest);
    _definitions[id] = fmt::format(R"(<{0} id="{1}" {2}</{0}>)", tag, id, rest);
    return "url(#" + id + ")";
}

void Drawing::Wrap(const std::string& attributes)
{
    _svg = "<g " + attributes + ">" + _svg + "</g>";
}

} // namespace bake
