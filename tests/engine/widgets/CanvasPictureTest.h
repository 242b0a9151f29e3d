#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Box.h"
#include "support/EngineTest.h"

// A screen canvas under a camera, on a black screen of half the design size.
class CanvasPictureTest : public EngineTest {
protected:
    Ref<Box> Add(const std::string& yaml) const { return Make(yaml, canvas).As<Box>(); }
    void Shoot() { picture = Renderer::DrawToPicture(); }

    // The pixel of the last shot that shows a canvas point.
    Pixel At(Vec2 point) const
    {
        const Vec2 pixel = (picture.Size() + Vec2(point.x, -point.y)) / 2.f;
        return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    Ref<Node> camera = Make("Camera: {}");
    Ref<Node> canvas = Make("{ size: 0, Canvas: {}, Image: { color: '#000000' } }");
    Picture picture;
};
