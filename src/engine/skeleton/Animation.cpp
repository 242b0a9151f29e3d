/*
 * Works out a curve's value at a moment and writes it into a pose. Bone curves are offsets or
 * factors on the setup pose, while slot curves replace what the pose already holds.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>

Curve::Value Curve::ValueAt(float time) const
{
    // Finds the first key strictly later than `time`, so of two keys at one time the second wins
    // and the division below never meets a zero span. With keys at 2 and 4, time 3 gives a
    // progress of 0.5 before easing. There must be at least one key.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end() || property == Property::Show)
        return last.value;

    const float progress = Eased(next->ease, (time - last.time) / (next->time - last.time));
    Value value;
    for (std::size_t i = 0; i < value.size(); ++i)
        value[i] = Lerp(last.value[i], next->value[i], progress);
    return value;
}

void Curve::Apply(float time, const Pose& setup, Pose& pose) const
{
    const auto [x, y, z] = ValueAt(time);
    switch (property) {
        case Property::Move: pose.bones[target].position = setup.bones[target].position + Vec2(x, y); break;
        case Property::Rotate: pose.bones[target].rotation = setup.bones[target].rotation + x; break;
        case Property::Scale: pose.bones[target].scale = setup.bones[target].scale * Vec2(x, y); break;
        case Property::Color: pose.slots[target].color = {x, y, z, pose.slots[target].color.a}; break;
        case Property::Alpha: pose.slots[target].color.a = std::clamp(x, 0.0f, 1.0f); break;
        case Property::Show:
            // Before the first key the attachment stays as the pose has it, though ValueAt would
            // already give that key's value.
            if (time >= keys.front().time)
                pose.slots[target].attachment = static_cast<int>(x);
            break;
    }
}

void Animation::Apply(float time, const Pose& setup, Pose& pose) const
{
    if (whole)
        pose = setup;
    for (const Curve& curve : curves)
        curve.Apply(time, setup, pose);
}
