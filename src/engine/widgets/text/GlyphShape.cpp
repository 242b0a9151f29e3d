#include "engine/widgets/text/GlyphShape.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace {

// Room for the widest reach, and for the soft edge that it has at a small size.
constexpr int MARGIN = static_cast<int>(GlyphShape::MAX_REACH * Font::MASTER_SIZE) + 8;
constexpr float FAR = 1e6f;

// The nearest point of the letter's edge for each pixel of a grid, found by handing it on between neighbours.
class EdgeMap {
public:
    EdgeMap(int width, int height) : _width(width), _height(height), _cells(width * height) {}

    void Offer(int x, int y, Vec2 edge)
    {
        const float dx = edge.x - static_cast<float>(x);
        const float dy = edge.y - static_cast<float>(y);
        const float squared = dx * dx + dy * dy;
        if (Cell& cell = _cells[y * _width + x]; squared < cell.squaredDistance)
            cell = {edge, squared};
    }

    // Down the rows for a step of 1, up them for -1.
    void Sweep(int step)
    {
        for (int y = step > 0 ? 1 : _height - 2; y >= 0 && y < _height; y += step) {
            for (int x = 0; x < _width; ++x) {
                Offer(x, y, EdgeAt(x, y - step));
                Offer(x, y, EdgeAt(std::max(x - 1, 0), y));
            }
            for (int x = _width - 2; x >= 0; --x)
                Offer(x, y, EdgeAt(x + 1, y));
        }
    }

    float DistanceAt(int x, int y) const { return std::sqrt(_cells[y * _width + x].squaredDistance); }

private:
    struct Cell {
        Vec2 edge{FAR};
        float squaredDistance = FAR;
    };

    Vec2 EdgeAt(int x, int y) const { return _cells[y * _width + x].edge; }

    int _width;
    int _height;
    std::vector<Cell> _cells;
};

// From -0.5 outside the letter to 0.5 inside.
float Inside(const Picture& picture, int x, int y)
{
    const bool within = x >= 0 && y >= 0 && x < picture.Width() && y < picture.Height();
    return (within ? picture.At(x, y).a / 255.f : 0) - 0.5f;
}

// Where the coverage crosses one half between neighbouring pixels.
std::vector<Vec2> FindEdge(const Picture& picture)
{
    std::vector<Vec2> points;
    for (int y = -1; y < picture.Height(); ++y) {
        for (int x = -1; x < picture.Width(); ++x) {
            const float here = Inside(picture, x, y);
            if (const float right = Inside(picture, x + 1, y); here * right < 0)
                points.push_back(Vec2(x, y) + Vec2(here / (here - right), 0));
            if (const float below = Inside(picture, x, y + 1); here * below < 0)
                points.push_back(Vec2(x, y) + Vec2(0, here / (here - below)));
        }
    }
    return points;
}

} // namespace

GlyphShape::GlyphShape(const Font::Master& master)
{
    const std::vector<Vec2> edge = FindEdge(master.picture);
    if (edge.empty())
        return;

    Rect ink{edge.front(), edge.front()};
    for (const Vec2 point : edge)
        ink = {glm::min(ink.min, point), glm::max(ink.max, point)};
    const glm::ivec2 corner = glm::ivec2(ink.min) - MARGIN;
    _width = static_cast<int>(ink.max.x) + MARGIN - corner.x;
    _height = static_cast<int>(ink.max.y) + MARGIN - corner.y;

    // Whole coordinates are the centres of pixels.
    const Vec2 pen = master.pen - 0.5f;
    _pen = pen - Vec2(corner);
    _inkBounds.min = Vec2(ink.min.x - pen.x, pen.y - ink.max.y) / Vec2(Font::MASTER_SIZE);
    _inkBounds.max = _inkBounds.min + ink.Size() / Vec2(Font::MASTER_SIZE);

    EdgeMap map(_width, _height);
    for (const Vec2 inMaster : edge) {
        const Vec2 point = inMaster - Vec2(corner);
        for (const glm::ivec2 pixel : {glm::floor(point), glm::ceil(point)})
            map.Offer(pixel.x, pixel.y, point);
    }
    map.Sweep(1);
    map.Sweep(-1);

    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const float distance = map.DistanceAt(x, y) / Font::MASTER_SIZE;
            _distances.push_back(Inside(master.picture, x + corner.x, y + corner.y) > 0 ? -distance : distance);
        }
    }
}

float GlyphShape::DistanceAt(Vec2 point) const
{
    const Vec2 at = _pen + Vec2(point.x, -point.y) * Vec2(Font::MASTER_SIZE);
    const glm::ivec2 pixel = glm::floor(at);
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= _width - 1 || pixel.y >= _height - 1)
        return FAR;

    const Vec2 between = at - Vec2(pixel);
    const float* upper = &_distances[pixel.y * _width + pixel.x];
    const float* lower = upper + _width;
    return Lerp(Lerp(upper[0], upper[1], between.x), Lerp(lower[0], lower[1], between.x), between.y);
}
