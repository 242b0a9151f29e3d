/*
 * Builds sprites either from the entries of the baked index or from pictures and textures given at
 * run time. Both ways fill the same fields: where the art is in its texture, measured from the top
 * left, and its trimmed and opaque parts, measured from the bottom left. An index entry brings
 * these numbers with it, while `CoverageOf` finds them by looking at the pixels. Sprites from the
 * index share the texture of their page for as long as something holds it.
 */
#include "engine/render/Sprite.h"

#include "engine/base/PerRun.h"

#include <glm/common.hpp>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using Json = nlohmann::json;

constexpr const char* INDEX_FILE = "sprites.json";
// Clear pixels kept around a picture, so that its edge can fade out when it is drawn small.
constexpr float TRIM_MARGIN = 1 << Texture::MAX_LEVEL;

Vec2 ReadPoint(const Json& list, int first = 0)
{
    return {list.at(first).get<float>(), list.at(first + 1).get<float>()};
}

// The list is x, y, width, height: 10, 20, 30, 40 gives the corners (10, 20) and (40, 60).
Rect ReadRect(const Json& list)
{
    return {ReadPoint(list), ReadPoint(list) + ReadPoint(list, 2)};
}

// From the top left of a sprite to its bottom left.
Rect Flipped(const Rect& rect, float height)
{
    // The two edges trade places: in a height of 100, the span 10 to 30 from the top becomes 70 to
    // 90 from the bottom.
    return {{rect.min.x, height - rect.max.y}, {rect.max.x, height - rect.min.y}};
}

struct Coverage {
    Rect used;
    bool opaque = true;
};

Coverage CoverageOf(const Texture& texture)
{
    const Picture& picture = texture.GetPicture();
    // An atlas page has no pixels here to measure, so the whole of it counts as used and no part
    // as opaque.
    if (picture.IsEmpty())
        return {{Vec2(0), texture.Size()}, false};

    // The box starts inside out, so that the first pixel that is not clear sets both corners.
    Coverage coverage{{picture.Size(), Vec2(0)}};
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const int alpha = picture.At(x, y).a;
            coverage.opaque &= alpha == 255;
            // The far corner is exclusive, hence the + 1: a lone pixel at (3, 5) gives the box (3,
            // 5) to (4, 6).
            if (alpha > 0)
                coverage.used = {glm::min(coverage.used.min, Vec2(x, y)),
                                 glm::max(coverage.used.max, Vec2(x + 1, y + 1))};
        }
    }
    // The margin is 8 pixels, one pixel of the smallest level, and is cut off at the picture's
    // edges.
    coverage.used = {glm::max(coverage.used.min - TRIM_MARGIN, Vec2(0)),
                     glm::min(coverage.used.max + TRIM_MARGIN, picture.Size())};
    return coverage;
}

} // namespace

// The baker's list of sprites and atlas pages.
// It shares a page among the sprites that are held, and does not hold it itself.
class SpriteIndex {
public:
    SpriteIndex()
    {
        std::ifstream file(Content::FileName(INDEX_FILE));
        // Without the file both lists stay null: `Has` finds nothing and `Read` throws a
        // ContentError.
        if (!file)
            return;
        // With exceptions turned off, broken JSON gives a discarded value, which the next test
        // catches as no object.
        Json index = Json::parse(file, nullptr, false);
        if (!index.is_object())
            throw ContentError(std::string(INDEX_FILE) + ": the file is damaged");
        _pages = std::move(index["pages"]);
        _sprites = std::move(index["sprites"]);
        _heldPages.resize(_pages.size());
    }

    bool Has(const std::string& path) const { return _sprites.contains(path); }

    Asset<Sprite> Read(const std::string& path)
    {
        try {
            auto sprite = std::make_shared<Sprite>();
            sprite->_path = path;
            Fill(*sprite, _sprites.at(path));
            return sprite;
        } catch (const Json::exception& error) {
            // A missing path, a missing field and a value of the wrong type all end here, so
            // callers see one kind of error that names the sprite.
            throw ContentError(std::string(INDEX_FILE) + ": " + path + ": " + error.what());
        }
    }

private:
    void Fill(Sprite& sprite, const Json& entry)
    {
        sprite._texture = Page(entry.at("page").get<std::size_t>());
        sprite._source = ReadRect(entry.at("rect"));
        sprite._size = ReadPoint(entry.at("size"));
        sprite._pivot = ReadPoint(entry.at("pivot"));
        sprite._trim = Flipped(ReadRect(entry.at("trim")), sprite._size.y);

        if (entry.value("opaque", false))
            sprite._solid = sprite._trim;
        else if (entry.contains("solid"))
            sprite._solid = Flipped(ReadRect(entry["solid"]), sprite._size.y);

        if (entry.contains("border")) {
            // The list runs left, bottom, right, top.
            const Vec2 near = ReadPoint(entry["border"]);
            const Vec2 far = ReadPoint(entry["border"], 2);
            sprite._border = {near.x, near.y, far.x, far.y};
        }
        for (const Json& points : entry.value("outline", Json::array())) {
            Sprite::Polygon& polygon = sprite._outline.emplace_back();
            for (const Json& point : points)
                polygon.push_back(ReadPoint(point));
        }
    }

    Asset<Texture> Page(std::size_t number)
    {
        // `at` throws on a number out of range, and has to come before `_heldPages`, which is
        // indexed unchecked.
        const Json& entry = _pages.at(number);
        // The lock fails once the last holder is gone, and the page is then made anew.
        Asset<Texture> page = _heldPages[number].lock();
        if (!page) {
            page = std::make_shared<Texture>(Content::FileName(entry.at("file").get<std::string>()),
                                             entry.at("width").get<int>(), entry.at("height").get<int>());
            _heldPages[number] = page;
        }
        return page;
    }

    Json _pages;
    Json _sprites;
    std::vector<std::weak_ptr<const Texture>> _heldPages;
};

bool Sprite::Exists(const std::string& path)
{
    return PerRun<SpriteIndex>().Has(path);
}

Asset<Sprite> Sprite::Read(const std::string& path)
{
    return PerRun<SpriteIndex>().Read(path);
}

Asset<Sprite> Sprite::FromPicture(Picture picture, Vec2 pivot)
{
    return FromTexture(std::make_shared<Texture>(std::move(picture)), pivot);
}

Asset<Sprite> Sprite::FromTexture(Asset<Texture> texture, Vec2 pivot)
{
    if (!texture)
        return nullptr;

    // Measured once: later edits of the texture do not move the sprite's trimmed part.
    const Coverage coverage = CoverageOf(*texture);
    auto sprite = std::make_shared<Sprite>();
    sprite->_size = texture->Size();
    sprite->_pivot = pivot;
    sprite->_source = coverage.used;
    sprite->_trim = Flipped(coverage.used, sprite->_size.y);
    if (coverage.opaque)
        sprite->_solid = sprite->_trim;
    // Moved last, because the size and coverage are read from it above.
    sprite->_texture = std::move(texture);
    return sprite;
}

Asset<Sprite> Sprite::FromFile(const std::string& file, int maxSide)
{
    std::optional<Picture> picture = Picture::Load(file, maxSide);
    return picture ? FromPicture(std::move(*picture)) : nullptr;
}
