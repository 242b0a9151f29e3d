/*
 * Works out a height limit for a carried food at a bite and applies it to the positions the food
 * is steered to.
 */
#include "stream/eating/MouthCeiling.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace GamePlay {

void MouthCeiling::Set(const Node& carried, const Collider& meets, const Node& mouth)
{
    const Rect part = meets.WorldBounds();
    const Vec2 at = carried.WorldPosition();
    float reach = part.Size().x / 2;
    if (const Ref<Collider> mouthCollider = mouth.Get<Collider>())
        reach += mouthCollider->WorldBounds().Size().x / 2;
    const Vec2 mouthAt = mouth.WorldPosition();
    // A node at height 2 whose part tops out at 3 may rise to 4 under a mouth at 5.
    _ceiling = Ceiling{mouthAt.y - (part.max.y - at.y), mouthAt.x, reach, part.Center().x - at.x};
}

Vec2 MouthCeiling::Apply(Vec2 target) const
{
    // Once the part is clear of the mouth sideways, the limit no longer holds.
    if (!_ceiling || std::abs(target.x + _ceiling->offsetX - _ceiling->mouthX) > _ceiling->reach)
        return target;
    return {target.x, std::min(target.y, _ceiling->highest)};
}

} // namespace GamePlay
