/*
 * Holds pixels with straight alpha and converts them from cairo's premultiplied words and to and
 * from PNG. The scans work on alpha alone: a pixel is visible above 0 and opaque only at 255.
 * Cairo and libpng report failures in their own ways, and here they become exceptions.
 */
#include "bake/art/Bitmap.h"

#include "bake/Files.h"

#include <algorithm>
#include <librsvg/rsvg.h>
#include <png.h>

namespace bake {

Bitmap Bitmap::FromSvg(const std::string& svg, int width, int height)
{
    // Zeroed words are clear pixels, so whatever the drawing leaves untouched stays transparent.
    // Cairo paints straight into this memory, which therefore has to outlive the surface.
    std::vector<uint32_t> argb(static_cast<size_t>(width) * height);
    GError* error = nullptr;
    if (RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
        cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()),
                                                                       CAIRO_FORMAT_ARGB32, width, height, width * 4);
        cairo_t* cairo = cairo_create(surface);
        const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
        rsvg_handle_render_document(handle, cairo, &viewport, &error);
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
        g_object_unref(handle);
    }
    // Covers both steps, as parsing and rendering report through the same pointer.
    if (error) {
        // The text belongs to the error, so it is copied before the error is freed.
        const std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error(message);
    }
    return FromPremultiplied(argb.data(), width, height);
}

Bitmap Bitmap::FromPremultiplied(const uint32_t* argb, int width, int height)
{
    Bitmap bitmap(width, height);
    for (Pixel& pixel : bitmap._pixels) {
        const uint32_t value = *argb++;
        const uint32_t alpha = value >> 24;
        const auto channel = [&](int shift) {
            const uint32_t stored = (value >> shift) & 255;
            // Undoes the premultiplication with rounding: 64 stored at alpha 128 becomes (16320 +
            // 64) / 128 = 128. The cap keeps a channel stored above its alpha from wrapping round
            // in a byte.
            return static_cast<uint8_t>(alpha == 255 ? stored : std::min(255u, (stored * 255 + alpha / 2) / alpha));
        };
        // Clear pixels keep their zeroes, which also avoids dividing by an alpha of 0.
        if (alpha > 0)
            pixel = {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
    }
    return bitmap;
}

Bitmap Bitmap::Load(const std::filesystem::path& file)
{
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&image, file.c_str())) {
        // Asks libpng to convert whatever the file holds to four bytes in the order of Pixel's
        // fields. The size is known only after the header has been read, so the bitmap is made
        // here.
        image.format = PNG_FORMAT_RGBA;
        Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
        if (png_image_finish_read(&image, nullptr, bitmap._pixels.data(), 0, nullptr))
            return bitmap;
    }
    throw std::runtime_error(file.string() + ": " + image.message);
}

void Bitmap::Save(const std::filesystem::path& file) const
{
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(_width),
                    .height = static_cast<png_uint_32>(_height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // This is an upper bound for the buffer. Writing replaces it with the true length, and only
    // that many bytes go to the file.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, _pixels.data(), 0, nullptr))
        throw std::runtime_error(file.string() + ": " + image.message);
    WriteFile(file, {bytes.data(), size});
}

PixelRect Bitmap::VisibleRect() const
{
    // The limits start inside out, so the first visible pixel sets them all, and a `right` still
    // at -1 means there was none. BakeSprite recognises that case by the zero width.
    int left = _width, right = -1, top = _height, bottom = -1;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (At(x, y).a > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    return right < 0 ? PixelRect{} : PixelRect{left, top, right - left + 1, bottom - top + 1};
}

PixelRect Bitmap::LargestOpaqueRect() const
{
    // Row by row, the largest rectangle under the histogram of opaque pixels above.
    PixelRect best;
    // The extra column always has height 0, which closes every rectangle still open at the end of
    // a row.
    std::vector<int> heights(_width + 1);
    std::vector<int> rising;
    for (int y = 0; y < _height; ++y) {
        rising.clear();
        for (int x = 0; x <= _width; ++x) {
            heights[x] = x < _width && At(x, y).a == 255 ? heights[x] + 1 : 0;
            // `rising` holds columns of strictly increasing height. A column that is no higher
            // ends the taller ones: with heights 2, 3, 1 in row 2, the third column closes a 1 by
            // 3 and then a 2 by 2 rectangle, and the latter wins with its top in row 1.
            while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if ((x - left) * height > best.width * best.height)
                    best = {left, y - height + 1, x - left, height};
            }
            rising.push_back(x);
        }
    }
    return best;
}

bool Bitmap::Opaque() const
{
    return std::ranges::all_of(_pixels, [](const Pixel& pixel) { return pixel.a == 255; });
}

Bitmap Bitmap::Cropped(const PixelRect& rect) const
{
    Bitmap result(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y)
        for (int x = 0; x < rect.width; ++x)
            result.At(x, y) = At(std::clamp(rect.x + x, 0, _width - 1), std::clamp(rect.y + y, 0, _height - 1));
    return result;
}

void Bitmap::Paste(const Bitmap& other, int x, int y)
{
    // Rows are copied whole and without clipping, so `other` has to fit inside at that position.
    for (int row = 0; row < other._height; ++row)
        std::copy_n(&other.At(0, row), other._width, &At(x, y + row));
}

void Bitmap::Bleed(int reach)
{
    // Two sweeps, each handing colours on from the neighbours it has already passed.
    std::vector<uint8_t> distance(_pixels.size());
    // Distances count steps along rows and columns. A pixel `reach` away diagonally is 2 * reach
    // steps off, so the starting value lies one beyond that; with a reach of 2 clear pixels start
    // at 5 and take colour up to 4 steps away. It has to fit a byte, so `reach` may be at most
    // 127.
    for (size_t i = 0; i < _pixels.size(); ++i)
        distance[i] = _pixels[i].a > 0 ? 0 : static_cast<uint8_t>(2 * reach + 1);
    const auto offer = [&](size_t to, size_t from) {
        if (distance[from] + 1 < distance[to]) {
            distance[to] = distance[from] + 1;
            // Alpha stays 0, so the visible shape does not change.
            _pixels[to] = {_pixels[from].r, _pixels[from].g, _pixels[from].b, 0};
        }
    };
    const size_t width = _width, last = _pixels.size() - 1;
    for (const bool forwards : {true, false}) {
        // The second sweep runs the same loops from the last pixel, so "left" and "above" become
        // right and below.
        const auto index = [&](size_t i) { return forwards ? i : last - i; };
        for (size_t row = 0; row <= last; row += width) {
            for (size_t i = row; i < row + width; ++i) {
                if (i > row)
                    offer(index(i), index(i - 1));
                if (row > 0)
                    offer(index(i), index(i - width));
            }
        }
    }
}

} // namespace bake
