/*
 * Resamples pictures and converts them between straight and premultiplied alpha, on the processor
 * alone. Resized nests one ForEachCovered over columns inside another over rows and multiplies the
 * two shares. Results worked out in floats go through ToByte, while Premultiply stays in whole
 * numbers.
 */
#include "engine/render/Picture.h"

#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>

namespace {

std::uint8_t ToByte(float value)
{
    // The added half makes the cast round to nearest, so 127.5 gives 128, and the clamp keeps the
    // cast within a byte's range.
    return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

// Visits the old pixels that new pixel `index` covers along one axis, each with its share.
template <typename Visit>
void ForEachCovered(int index, int oldLength, int newLength, Visit visit)
{
    const float step = static_cast<float>(oldLength) / newLength;
    const float from = index * step;
    const float to = from + step;
    // The shares add up to 1. From 3 pixels to 2, index 1 covers 1.5 to 3: pixel 1 gives 0.5 / 1.5
    // and pixel 2 gives 1 / 1.5.
    for (int i = static_cast<int>(from); i < oldLength && i < to; ++i)
        visit(i, (std::min<float>(i + 1, to) - std::max<float>(i, from)) / step);
}

} // namespace

Pixel Pixel::From(Color color)
{
    return {ToByte(color.r * 255), ToByte(color.g * 255), ToByte(color.b * 255), ToByte(color.a * 255)};
}

Picture::Picture(int width, int height, Pixel fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _pixels(std::size_t(_width) * _height, fill)
{
}

Picture Picture::Resized(int width, int height) const
{
    Picture result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            glm::vec4 sum(0);
            ForEachCovered(y, _height, height, [&](int oldY, float rowShare) {
                ForEachCovered(x, _width, width, [&](int oldX, float columnShare) {
                    const Pixel old = At(oldX, oldY);
                    sum += glm::vec4(old.r, old.g, old.b, 1) * (old.a * rowShare * columnShare);
                });
            });
            // sum.a is the average alpha, and dividing by it makes the colour straight again.
            // Where it is 0, the pixel keeps its clear fill.
            if (sum.a > 0)
                result.At(x, y) = {ToByte(sum.r / sum.a), ToByte(sum.g / sum.a), ToByte(sum.b / sum.a), ToByte(sum.a)};
        }
    }
    return result;
}

void Picture::Premultiply()
{
    for (Pixel& pixel : _pixels) {
        if (pixel.a == 255)
            continue;
        // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
        const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    }
}

void Picture::Unpremultiply()
{
    for (Pixel& pixel : _pixels) {
        // Alpha 0 would divide by zero, and its colour is already lost.
        if (pixel.a == 255 || pixel.a == 0)
            continue;
        const float scale = 255.0f / pixel.a;
        pixel = {ToByte(pixel.r * scale), ToByte(pixel.g * scale), ToByte(pixel.b * scale), pixel.a};
    }
}
