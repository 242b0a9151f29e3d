#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "support/EngineTest.h"

constexpr Pixel BLACK{0, 0, 0, 255};
constexpr Pixel WHITE{255, 255, 255, 255};
constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};

testing::AssertionResult Alike(Pixel actual, Pixel expected, int tolerance = 2);

// An engine with one camera and a small atlas of its own, in a folder that the test may also write to.
//   Square  white and opaque, 2 units a side
//   Disc    white, 2 units across, with a solid middle
//   Flag    red over blue, trimmed to the right half of its 2 units, pivot at the bottom left
//   Frame   40 pixels, a red border of 10 around green
class RenderTest : public EngineTest {
protected:
    RenderTest();

    // Draws the screen, and looks at a world point of the last picture drawn.
    void Draw();
    Pixel At(Vec2 point) const;

    const std::string folder = dataFolder.Path();
    Ref<Camera> camera;
    Picture frame;
};
