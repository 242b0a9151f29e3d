/*
 * Maps points between world, viewport and screen through the rectangle a camera sees, and keeps a
 * list of the enabled cameras. OnEnable and OnDisable maintain that list, from which OnScreen
 * picks and sorts those that draw to the screen.
 */
#include "engine/render/Camera.h"

#include "engine/base/PerRun.h"
#include "engine/content/Fields.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace {

struct Cameras {
    std::vector<const Camera*> active;
    std::vector<const Camera*> onScreen;
};

} // namespace

LayerMask Camera::SeenLayers() const
{
    LayerMask mask = 0;
    for (const std::string& name : layers)
        mask |= LayerNamed(name);
    // With no names the mask is still 0, and its complement has every layer's bit set.
    return layers.empty() ? ~mask : mask;
}

Rect Camera::View() const
{
    // An aspect of 0.5625 and a half height of 9.6 give a view of 10.8 by 19.2.
    const Vec2 half = Vec2(capture ? 1 : Screen::Aspect(), 1) * halfHeight;
    const Vec2 centre = GetNode().WorldPosition();
    return {centre - half, centre + half};
}

Vec2 Camera::WorldToViewport(Vec2 point) const
{
    const Rect view = View();
    return (point - view.min) / view.Size();
}

Vec2 Camera::ViewportToWorld(Vec2 point) const
{
    return View().PointAt(point);
}

Vec2 Camera::WorldToScreen(Vec2 point) const
{
    return WorldToViewport(point) * Screen::Size();
}

Vec2 Camera::ScreenToWorld(Vec2 point) const
{
    return ViewportToWorld(point / Screen::Size());
}

Asset<Texture> Camera::Capture(int width, int height, Vec2 offset) const
{
    const Rect view = View();
    return std::make_shared<Texture>(Renderer::Capture(*this, {view.min + offset, view.max + offset}, width, height));
}

// The next call refills the same vector, so don't call this while looping over its result.
const std::vector<const Camera*>& Camera::OnScreen()
{
    // Put in order anew, because a depth may have changed.
    auto& [active, onScreen] = PerRun<Cameras>();
    onScreen.clear();
    for (const Camera* camera : active)
        if (!camera->capture)
            onScreen.insert(std::ranges::upper_bound(onScreen, camera->depth, {}, &Camera::depth), camera);
    return onScreen;
}

void Camera::Describe(Fields& fields)
{
    fields("layers", layers)("depth", depth)("halfHeight", halfHeight)("capture", capture);
}

void Camera::OnEnable()
{
    PerRun<Cameras>().active.push_back(this);
}

void Camera::OnDisable()
{
    std::erase(PerRun<Cameras>().active, this);
}
