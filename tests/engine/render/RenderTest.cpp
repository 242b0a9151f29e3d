/*
 * Builds a small atlas and its index in the test's own folder and makes a camera to look at
 * sprites from it. Draw keeps the rendered picture in frame, and At turns a world point into a
 * pixel of that picture. A test therefore has to call Draw before At, and again after it changes
 * the scene.
 */
#include "engine/render/RenderTest.h"

#include "engine/render/Renderer.h"

#include <fstream>

namespace {

constexpr const char* INDEX = R"({
  "pages": [{"file": "page.png", "width": 512, "height": 512}],
  "sprites": {
    "Square": {"page": 0, "rect": [24, 24, 200, 200], "size": [200, 200], "trim": [0, 0, 200, 200], "pivot": [0.5, 0.5],
               "opaque": true},
    "Disc": {"page": 0, "rect": [280, 24, 200, 200], "size": [200, 200], "trim": [0, 0, 200, 200], "pivot": [0.5, 0.5],
             "solid": [32, 32, 136, 136]},
    "Flag": {"page": 0, "rect": [24, 280, 100, 200], "size": [200, 200], "trim": [100, 0, 100, 200], "pivot": [0, 0]},
    "Frame": {"page": 0, "rect": [280, 280, 40, 40], "size": [40, 40], "trim": [0, 0, 40, 40], "pivot": [0.5, 0.5],
              "border": [10, 10, 10, 10]}
  }
})";

Pixel PagePixel(Vec2 at)
{
    // White runs on past Square's rectangle, which ends at 224, so filtering at the sprite's edge
    // finds more white and not clear pixels.
    if (at.y < 256)
        return at.x < 256 || Distance(at, {380, 124}) < 100 ? WHITE : Pixel();
    if (at.x < 256)
        return at.y < 380 ? RED : BLUE;
    return Rect{Vec2(290), Vec2(310)}.Contains(at) ? GREEN : RED;
}

const Picture& Page()
{
    // Painted once and shared by the tests that follow; each fixture saves its own copy.
    static const Picture page = [] {
        Picture picture(512, 512);
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                picture.At(x, y) = PagePixel(Vec2(x, y) + 0.5f);
        return picture;
    }();
    return page;
}

} // namespace

testing::AssertionResult Alike(Pixel actual, Pixel expected, int tolerance)
{
    // The unary plus below prints a channel as a number, since a byte would be streamed as a
    // character.
    for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a})
        if (std::abs(actual.*channel - expected.*channel) > tolerance)
            return testing::AssertionFailure()
                   << "the pixel is " << +actual.r << " " << +actual.g << " " << +actual.b << " " << +actual.a;
    return testing::AssertionSuccess();
}

RenderTest::RenderTest()
{
    std::ofstream(folder + "/sprites.json") << INDEX;
    Page().SavePng(folder + "/page.png");
    Content::SetFolder(folder);
    camera = Make("Camera: { layers: [Default] }")->Get<Camera>();
}

void RenderTest::Draw()
{
    frame = Renderer::DrawToPicture();
}

Pixel RenderTest::At(Vec2 point) const
{
    const Vec2 pixel = camera->WorldToScreen(point);
    // Screen y grows upwards, while row 0 of a picture is its top.
    return frame.At(static_cast<int>(pixel.x), frame.Height() - 1 - static_cast<int>(pixel.y));
}
