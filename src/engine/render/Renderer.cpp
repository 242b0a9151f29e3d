#include "engine/render/Renderer.h"

#include "engine/base/PerRun.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Gpu.h"
#include "engine/render/SceneWalk.h"
#include "engine/scene/Scene.h"

namespace {

// The steps from the tree to triangles, kept so that a frame needs no new memory.
struct Pipeline {
    SceneWalk walk;
    DrawList list;
    Batcher batcher;
    int frameDrawCalls = 0;

    void Begin(int width, int height)
    {
        walk.Gather(Scene::Root());
        list.Clear(Vec2(width, height));
    }

    const Batcher& BuildScreen(int width, int height)
    {
        Begin(width, height);
        for (const Camera* camera : Camera::OnScreen())
            walk.Paint(*camera, camera->View(), list);
        batcher.Build(list);
        frameDrawCalls = static_cast<int>(batcher.Calls().size());
        return batcher;
    }

    const Batcher& BuildCapture(const Camera& camera, const Rect& view, int width, int height)
    {
        Begin(width, height);
        walk.Paint(camera, view, list);
        batcher.Build(list);
        return batcher;
    }
};

Gpu& UseGpu()
{
    Device::Current().UseGraphics();
    return PerRun<Gpu>();
}

} // namespace

void Renderer::DrawToWindow()
{
    Gpu& gpu = UseGpu();
    const Viewport viewport = Device::Current().ScreenViewport();
    gpu.DrawToWindow(PerRun<Pipeline>().BuildScreen(viewport.width, viewport.height), viewport);
}

Picture Renderer::DrawToPicture()
{
    const int width = Screen::Width();
    const int height = Screen::Height();
    return UseGpu().DrawToPicture(PerRun<Pipeline>().BuildScreen(width, height), width, height, Color::Black());
}

Picture Renderer::Capture(const Camera& camera, const Rect& view, int width, int height)
{
    const Batcher& batches = PerRun<Pipeline>().BuildCapture(camera, view, width, height);
    return UseGpu().DrawToPicture(batches, width, height, Color::Black(0));
}

void Renderer::Finish()
{
    UseGpu().Finish();
}

int Renderer::DrawCalls()
{
    return PerRun<Pipeline>().frameDrawCalls;
}
