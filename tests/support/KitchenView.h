#pragma once

#include "engine/content/Content.h"
#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Box.h"
#include "engine/skeleton/Skeleton.h"
#include "minigames/hud/GameScreen.h"
#include "support/CookingTest.h"
#include "support/WorldView.h"

#include <array>
#include <cmath>
#include <optional>

// What a minigame's props must keep clear of: the edges of the screen and the HUD over them, in world units.
namespace KitchenView {

// From the widest screen the game takes to the narrowest.
inline const auto WIDEST_TO_NARROWEST =
    testing::Values(PhoneShape{600, 800}, PhoneShape{540, 960}, PhoneShape{540, 1200}, PhoneShape{450, 1050});

using WorldView::Seen;
using WorldView::WorldRect;

// The minigame's step bar, and its request button.
inline Rect Bar()
{
    return WorldRect(*Ui().gameScr->GetNode().Find("progressBar"));
}

inline Rect RequestButton()
{
    return WorldRect(*Ui().gameScr->GetNode().Find("btnRequest"));
}

inline bool Inside(const Rect& outer, const Rect& inner)
{
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

// The picture that a slot hung on its own bone shows now: its rectangle, and where that is in the world.
struct Shown {
    Affine toWorld;
    Rect rect;

    Rect Bounds() const { return toWorld.Bounds(rect); }

    // Whether the turned picture and an upright rectangle meet: they do unless some axis of either keeps them apart.
    bool Meets(const Rect& other) const
    {
        const std::array<Vec2, 4> own{toWorld.Point(rect.min), toWorld.Point({rect.max.x, rect.min.y}),
                                      toWorld.Point(rect.max), toWorld.Point({rect.min.x, rect.max.y})};
        const std::array<Vec2, 4> its{other.min, Vec2(other.max.x, other.min.y), other.max,
                                      Vec2(other.min.x, other.max.y)};
        const auto apart = [&](Vec2 axis) {
            const auto span = [&](const std::array<Vec2, 4>& corners) {
                std::pair<float, float> range{INFINITY, -INFINITY};
                for (const Vec2 corner : corners) {
                    const float along = corner.x * axis.x + corner.y * axis.y;
                    range = {std::min(range.first, along), std::max(range.second, along)};
                }
                return range;
            };
            const auto [ownMin, ownMax] = span(own);
            const auto [itsMin, itsMax] = span(its);
            return ownMax <= itsMin || itsMax <= ownMin;
        };
        return !(apart({1, 0}) || apart({0, 1}) || apart(toWorld.xAxis) || apart(toWorld.yAxis));
    }
};

inline std::optional<Shown> ShownOn(const Skeleton& skeleton, std::string_view slot)
{
    const std::string sprite = skeleton.ShownSprite(slot);
    if (sprite.empty())
        return {};
    return Shown{skeleton.BoneToWorld(slot), Content::Load<Sprite>(sprite)->Bounds(1 / PIXELS_PER_UNIT)};
}

} // namespace KitchenView
