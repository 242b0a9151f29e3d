#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Pixels with straight alpha, rows from the top.
// Comes from plain SVG or a PNG file, and answers the questions that trimming and packing ask.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height) : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height) {}

    // Files and drawings. Failures throw.
    static Bitmap FromSvg(const std::string& svg, int width, int height);
    static Bitmap FromPremultiplied(const uint32_t* argb, int width, int height);
    static Bitmap Load(const std::filesystem::path& file);
    void Save(const std::filesystem::path& file) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Pixel& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }

    // What it covers.
    PixelRect VisibleRect() const;
    PixelRect LargestOpaqueRect() const;
    bool Opaque() const;

    // Parts outside the bitmap repeat its edge.
    Bitmap Cropped(const PixelRect& rect) const;
    void Paste(const Bitmap& other, int x, int y);

    // Gives clear pixels the colour of visible ones up to `reach` away, so that filtering leaves no dark fringe.
    void Bleed(int reach);

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace bake
