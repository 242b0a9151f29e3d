/*
 * Mixes another pose into this one by index, so both must have the same bones and slots.
 */
#include "engine/skeleton/Pose.h"

void Pose::BlendTo(const Pose& other, float weight)
{
    for (std::size_t i = 0; i < bones.size(); ++i) {
        Placement& bone = bones[i];
        bone.position = Lerp(bone.position, other.bones[i].position, weight);
        // Turns the short way round: from 350 to 10 is +20, so half way is 360.
        bone.rotation += SignedDegrees(other.bones[i].rotation - bone.rotation) * weight;
        bone.scale = Lerp(bone.scale, other.bones[i].scale, weight);
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i].color = Lerp(slots[i].color, other.slots[i].color, weight);
        if (weight >= 0.5f)
            slots[i].attachment = other.slots[i].attachment;
    }
}
