#pragma once

#include "engine/render/Texture.h"

// A piece of art: where it is in a texture, how large it is, and the point it is placed by.
// Lengths are design pixels, y up. Load one with `Content::Load<Sprite>("UI/Coin")`.
class Sprite {
public:
    using Polygon = std::vector<Vec2>;

    // The edges that keep their size when the sprite is nine-sliced.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    static bool Exists(const std::string& path);
    static Asset<Sprite> Read(const std::string& path);

    // A whole picture, one design pixel to a pixel. A missing or damaged file gives nothing and a warning.
    static Asset<Sprite> FromPicture(Picture picture, Vec2 pivot = Vec2(0.5f));
    static Asset<Sprite> FromTexture(Asset<Texture> texture, Vec2 pivot = Vec2(0.5f));
    static Asset<Sprite> FromFile(const std::string& file, int maxSide = Picture::MAX_SIDE);

    // Its resource path; empty for one made at run time.
    const std::string& Path() const { return _path; }
    Vec2 Size() const { return _size; }
    // As fractions of the size, from the bottom left.
    Vec2 Pivot() const { return _pivot; }
    // The full rectangle around the pivot, at `pixelSize` units to a design pixel.
    Rect Bounds(float pixelSize = 1) const
    {
        return {-_pivot * _size * pixelSize, (1.0f - _pivot) * _size * pixelSize};
    }

    const Border& GetBorder() const { return _border; }
    bool HasBorder() const { return _border.left + _border.bottom + _border.right + _border.top > 0; }
    // Closed polygons around the pivot, possibly concave; none unless the art asks for them.
    const std::vector<Polygon>& Outline() const { return _outline; }

    const Asset<Texture>& GetTexture() const { return _texture; }

private:
    friend class Painter;
    friend class SpriteIndex;

    std::string _path;
    Asset<Texture> _texture;
    Vec2 _size{0};
    Vec2 _pivot{0.5f};
    Border _border;
    std::vector<Polygon> _outline;

    // From the bottom left: the part that is not clear, and a part that is fully opaque.
    Rect _trim;
    Rect _solid;
    // Where the trimmed part is in the texture, in its pixels from the top left.
    Rect _source;
};
