#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Four bytes of a picture, with straight (not premultiplied) alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    bool operator==(const Pixel&) const = default;
};

// Pixels in memory, row by row from the top left.
// It is what picture files are read into and written from, and needs no graphics context.
class Picture {
public:
    static constexpr int JPEG_QUALITY = 75;
    // A damaged header may claim any size; nothing the game reads or writes comes near this.
    static constexpr int MAX_SIDE = 8192;

    Picture() = default;
    Picture(int width, int height, Pixel fill = {});

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {_width, _height}; }
    bool IsEmpty() const { return _pixels.empty(); }

    Pixel& At(int x, int y) { return _pixels[y * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[y * _width + x]; }
    Pixel* Pixels() { return _pixels.data(); }
    const Pixel* Pixels() const { return _pixels.data(); }

    // Each new pixel is the average of the area it covers, weighted by alpha.
    Picture Resized(int width, int height) const;

    // Between straight alpha and the premultiplied form that the graphics card blends in.
    void Premultiply();
    void Unpremultiply();

    // A PNG or a JPEG. A missing or damaged file gives nothing and a warning, and so does one whose header claims a
    // side longer than `maxSide`, which is refused before anything is decoded.
    static std::optional<Picture> Load(const std::string& file, int maxSide = MAX_SIDE);
    // The same for any thread: it says what went wrong instead of logging it.
    static std::optional<Picture> Load(const std::string& file, std::string& failure, int maxSide = MAX_SIDE);

    // The file appears whole or not at all; a failure gives false and a warning.
    // A JPEG has no alpha, so what is clear shows the backdrop.
    bool SavePng(const std::string& file) const;
    bool SaveJpeg(const std::string& file, int quality = JPEG_QUALITY, Color backdrop = Color::White()) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};
