/*
 * Fits screen canvases to the view of their camera and converts points between canvas, world and
 * screen. A canvas enters a per-run list when created, and FitAll refits the active ones from it.
 * Conversions refit first as well, so they hold even if a parent has moved since the last FitAll.
 */
#include "engine/widgets/Canvas.h"

#include "engine/base/PerRun.h"
#include "engine/content/Fields.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace {

struct AllCanvases {
    std::vector<Ref<Canvas>> list;
};

} // namespace

Vec2 Canvas::FittedSize()
{
    const Vec2 screen = Screen::Size();
    // Compares the two shapes without dividing. A screen of 1000 by 2000 is the narrower (2160000
    // > 1920000), so the width stays 1080 and the height grows to 2160; one of 1536 by 2048 gives
    // 1440 by 1920.
    if (DESIGN_SIZE.x * screen.y > screen.x * DESIGN_SIZE.y)
        return {DESIGN_SIZE.x, DESIGN_SIZE.x * screen.y / screen.x};
    return {DESIGN_SIZE.y * screen.x / screen.y, DESIGN_SIZE.y};
}

float Canvas::FitFactor()
{
    const Vec2 size = FittedSize();
    return (size.y / size.x) / (DESIGN_SIZE.y / DESIGN_SIZE.x);
}

Vec2 Canvas::Size() const
{
    return _mode == CanvasMode::Screen ? FittedSize() : GetBox().Size();
}

void Canvas::SetCamera(Ref<Camera> camera)
{
    _camera = std::move(camera);
    Fit();
}

Vec2 Canvas::WorldToCanvas(Vec2 point) const
{
    Fit();
    return GetNode().ToLocal(point);
}

Vec2 Canvas::CanvasToWorld(Vec2 point) const
{
    Fit();
    return GetNode().ToWorld().Point(point);
}

Vec2 Canvas::ScreenToCanvas(Vec2 point) const
{
    return WorldToCanvas(View().PointAt(point / Screen::Size()));
}

Vec2 Canvas::CanvasToScreen(Vec2 point) const
{
    const Rect view = View();
    return (CanvasToWorld(point) - view.min) / view.Size() * Screen::Size();
}

void Canvas::FitAll()
{
    auto& canvases = PerRun<AllCanvases>().list;
    // Canvases do not take themselves off the list; the refs of dead ones are dropped here, before
    // the loop follows them.
    std::erase_if(canvases, [](const auto& canvas) { return !canvas; });
    for (const auto& canvas : canvases)
        if (canvas->IsActive())
            canvas->Fit();
}

void Canvas::Apply(DrawContext& context) const
{
    context.onCanvas = true;
    context.sorting = _sorting.Key();
    if (_camera)
        context.camera = _camera.Get();
}

void Canvas::Describe(Fields& fields)
{
    fields("mode", _mode)("camera", _camera);
    _sorting.Describe(fields);
}

void Canvas::OnCreate()
{
    PerRun<AllCanvases>().list.emplace_back(this);
    Fit();
}

void Canvas::OnEnable()
{
    Fit();
}

Rect Canvas::View() const
{
    if (_camera)
        return _camera->View();
    // Without a camera the view is centred on the world's origin.
    const Vec2 half = Vec2(Screen::Aspect(), 1) * Camera::SCREEN_HALF_HEIGHT;
    return {-half, half};
}

void Canvas::Fit() const
{
    if (_mode != CanvasMode::Screen)
        return;

    Box& box = GetBox();
    const Vec2 size = FittedSize();
    box.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    box.SetPivot(Vec2(0.5f));
    box.SetOwnSize(size);

    // A parent scaled to nothing cannot be made up for; the canvas waits for it to grow.
    const Node& parent = *box.Parent();
    if (parent.ToWorld().Determinant() == 0)
        return;
    const Rect view = View();
    // Dividing by the parent's scale cancels it: a view 19.2 high over a canvas of 1920 needs 0.01
    // in the world, so 0.005 under a parent scaled by 2.
    box.SetScale(view.Size().y / size.y / parent.WorldScale());
    box.SetWorldRotation(0);
    box.SetWorldPosition(view.Center());
}
