/*
 * Turns the scene into draw calls and has the Gpu draw them into the window or a picture. For each
 * image a Pipeline gathers the tree, paints it into a DrawList camera by camera, and lets the
 * Batcher build the calls from that list. Screen and capture share one Pipeline, so a built
 * Batcher must be drawn before the next build replaces it. DrawFloor goes round the scene with a
 * Floor of its own, which leaves the count that DrawCalls returns untouched.
 */
#include "engine/render/Renderer.h"

#include "engine/base/PerRun.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Gpu.h"
#include "engine/render/SceneWalk.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

namespace {

// The steps from the tree to triangles, kept so that a frame needs no new memory.
struct Pipeline {
    SceneWalk walk;
    DrawList list;
    Batcher batcher;
    // Set by BuildScreen only, so a capture between two frames does not change what DrawCalls
    // reports.
    int frameDrawCalls = 0;

    void Begin(int width, int height)
    {
        // The walk is gathered once for each image, and every camera then paints from the same
        // entries.
        walk.Gather(Scene::Root());
        list.Clear(Vec2(width, height));
    }

    const Batcher& BuildScreen(int width, int height)
    {
        Begin(width, height);
        // Each camera adds a pass of its own to the one list, in the order of OnScreen, and
        // batching waits until all of them are in.
        for (const Camera* camera : Camera::OnScreen())
            walk.Paint(*camera, camera->View(), list);
        batcher.Build(list);
        frameDrawCalls = static_cast<int>(batcher.Calls().size());
        ExpectCovered();
        return batcher;
    }

    // What lies under the flash of a change of screen or under a minigame is about to show.
    void ExpectCovered() const
    {
        // Skips only repeats in a row, which saves most calls without a set: quads showing A, A,
        // B, A call Expect for A, B and A.
        const Texture* last = nullptr;
        for (const Quad& quad : list.Quads())
            if (const Texture* texture = quad.sampling.texture; texture && texture != last) {
                texture->Expect();
                last = texture;
            }
    }

    const Batcher& BuildCapture(const Camera& camera, const Rect& view, int width, int height)
    {
        Begin(width, height);
        walk.Paint(camera, view, list);
        batcher.Build(list);
        return batcher;
    }
};

// A half-transparent picture as big as the screen, and the one draw call that blends it.
struct Floor {
    std::unique_ptr<Texture> picture;
    DrawList list;
    Batcher batcher;

    const Batcher& Build(int width, int height)
    {
        // The texture is made anew only when the viewport changes size, so measured frames do not
        // pay for filling it.
        if (!picture || picture->Width() != width || picture->Height() != height) {
            Picture pixels(width, height);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    pixels.At(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 128, 128};
            picture = std::make_unique<Texture>(std::move(pixels));
        }
        const Vec2 size(width, height);
        list.Clear(size);
        list.BeginPass({Vec2(0), size});
        Quad quad;
        // Quad, source and pass all have the viewport's size, so one texel falls on one pixel.
        quad.placement = {{size.x, 0}, {0, size.y}, Vec2(0)};
        quad.source = {Vec2(0), size};
        quad.sampling.texture = picture.get();
        quad.color = {255, 255, 255, 255};
        list.Add(quad, Rect(), DrawContext{});
        list.EndPass();
        batcher.Build(list);
        return batcher;
    }
};

Gpu& UseGpu()
{
    // Graphics must be running before the Gpu is first asked for, so the functions here reach it
    // through this one.
    Device::Current().UseGraphics();
    return PerRun<Gpu>();
}

} // namespace

void Renderer::DrawToWindow()
{
    Gpu& gpu = UseGpu();
    const Viewport viewport = Device::Current().ScreenViewport();
    gpu.DrawToWindow(PerRun<Pipeline>().BuildScreen(viewport.width, viewport.height), viewport);
    // Comes after the draw, when BuildScreen has already called Expect for the textures of this
    // frame.
    Texture::UploadOneExpected();
}

Picture Renderer::DrawToPicture()
{
    // The size is the Screen's own, not the window viewport's, so the picture has no black bars.
    const int width = Screen::Width();
    const int height = Screen::Height();
    Gpu& gpu = UseGpu();
    Picture picture = gpu.DrawToPicture(PerRun<Pipeline>().BuildScreen(width, height), width, height, Color::Black());
    Texture::UploadOneExpected();
    return picture;
}

Picture Renderer::Capture(const Camera& camera, const Rect& view, int width, int height)
{
    const Batcher& batches = PerRun<Pipeline>().BuildCapture(camera, view, width, height);
    // The flag is on only while the Gpu draws; building the batches comes before it.
    Texture::SetDrawingPhoto(true);
    Picture picture = UseGpu().DrawToPicture(batches, width, height, Color::Black(0));
    Texture::SetDrawingPhoto(false);
    return picture;
}

void Renderer::DrawFloor()
{
    Gpu& gpu = UseGpu();
    const Viewport viewport = Device::Current().ScreenViewport();
    gpu.DrawToWindow(PerRun<Floor>().Build(viewport.width, viewport.height), viewport);
}

void Renderer::Finish()
{
    UseGpu().Finish();
}

int Renderer::DrawCalls()
{
    return PerRun<Pipeline>().frameDrawCalls;
}
