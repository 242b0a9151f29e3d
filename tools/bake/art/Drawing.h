#pragma once

#include "bake/art/Palette.h"
#include "bake/art/Path.h"

namespace bake {

// An area: the inside of a path if `filled`, and whatever a pen of the given width covers along it.
struct Area {
    Path path;
    double pen = 0;
    bool filled = true;
};
using Figure = std::vector<Area>;

// The whole of a figure as one path, fit to fill or clip with.
Path Inside(const Figure& figure);
Bounds Extent(const Figure& figure);

// Plain SVG in the making, in a sprite's own coordinates.
// It keeps the silhouette of what it holds, from which sizes, borders and coatings are derived.
class Drawing {
public:
    // Marks. A paint is a colour's CSS or what Gradient returned.
    void Fill(const Path& path, const std::string& paint);
    void Stroke(const Path& path, const std::string& paint, double width, const std::string& dashes = "");
    void FillGrown(const Figure& figure, const std::string& paint, double by);
    std::string Gradient(char direction, const std::vector<Colour>& stops);
    void Add(const Drawing& other);

    // Effects on everything drawn so far.
    void Clip(const Path& inside);
    void Mask(const Drawing& whiteShows);
    void Erase(const Path& gone);
    void Fade(double opacity);
    void Blur(double radius);
    void Shift(Point by);

    // Marks leave the silhouette alone: a shadow or a shine is no part of it.
    void Cover(const Figure& figure, double grownBy = 0);
    void Reach(const Bounds& bounds) { _bounds.Add(bounds); }
    const Figure& Silhouette() const { return _silhouette; }
    const Bounds& Extent() const { return _bounds; }

    std::string Document(const Bounds& frame) const;

private:
    std::string Define(const std::string& tag, const std::string& rest);
    void Wrap(const std::string& attributes);

    std::string _svg;
    std::map<std::string, std::string> _definitions;
    Figure _silhouette;
    Bounds _bounds;
};

} // namespace bake
