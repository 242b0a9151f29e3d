#include "engine/widgets/TouchTargets.h"

#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Rects.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/input/Listeners.h"
#include "engine/widgets/input/TouchMap.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>

namespace {

// The places tried along each side of a target, the middle first.
constexpr std::array SAMPLES{0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.05f, 0.95f};

// A whole pixel of the screen within `bounds` whose point in the world passes the test.
std::optional<Vec2> FindPixel(const Rect& bounds, const std::function<bool(Vec2)>& reaches)
{
    const Vec2 last = Screen::Size() - 1.f;
    const Rect area = Rects::Common(bounds, {Pointer::PixelToWorld({0, last.y}), Pointer::PixelToWorld({last.x, 0})});
    if (Rects::IsEmpty(area))
        return std::nullopt;

    for (const float y : SAMPLES) {
        for (const float x : SAMPLES) {
            const Vec2 pixel = glm::round(Pointer::WorldToPixel(area.PointAt({x, y})));
            if (reaches(Pointer::PixelToWorld(pixel)))
                return pixel;
        }
    }
    return std::nullopt;
}

bool WouldAnswer(const PressListeners& listeners)
{
    return std::ranges::any_of(listeners.Components(), [](const Ref<Component>& listener) {
        const Ref<Control> control = listener.As<Control>();
        return !control || control->IsUsable();
    });
}

// Lists each node once, at the first of its areas that can be reached.
class TargetList {
public:
    void Try(const Ref<Node>& node, const Rect& bounds, const std::function<bool(Vec2)>& reaches)
    {
        if (std::ranges::find(_targets, node, &TouchTarget::node) != _targets.end())
            return;
        if (const std::optional<Vec2> pixel = FindPixel(bounds, reaches))
            _targets.push_back({node->Name(), *pixel, node});
    }

    const std::vector<TouchTarget>& Targets() const { return _targets; }

private:
    std::vector<TouchTarget> _targets;
};

} // namespace

std::vector<TouchTarget> FindTouchTargets()
{
    const TouchMap map;
    TargetList list;

    for (const TouchMap::Surface& surface : map.Surfaces()) {
        const PressListeners listeners = PressListeners::Nearest(surface.box);
        if (!WouldAnswer(listeners))
            continue;
        const Ref<Node>& node = listeners.GetNode();
        const Rect bounds = surface.box->ToWorld().Bounds(surface.box->LocalRect());
        list.Try(node, Rects::Common(bounds, surface.clip.value_or(bounds)),
                 [&](Vec2 point) { return PressListeners::Nearest(map.ElementAt(point)).GetNode() == node; });
    }

    for (const Ref<Collider>& collider : Physics::Pressables()) {
        const Ref<Node> node = collider->GetNode();
        const auto reaches = [&](Vec2 point) { return map.ColliderAt(point) == node; };
        // A press goes to a button in front as well, so a point clear of buttons is the better one.
        list.Try(node, collider->WorldBounds(), [&](Vec2 point) {
            return !WouldAnswer(PressListeners::Nearest(map.ElementAt(point))) && reaches(point);
        });
        list.Try(node, collider->WorldBounds(), reaches);
    }
    return list.Targets();
}
