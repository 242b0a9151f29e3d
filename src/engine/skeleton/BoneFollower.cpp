/*
 * Copies a bone's world position, and its rotation if wanted, onto the node; without a skeleton
 * the node stays where it is.
 */
#include "engine/skeleton/BoneFollower.h"

#include "engine/content/Fields.h"
#include "engine/skeleton/Skeleton.h"

#include <cmath>

void BoneFollower::Follow()
{
    if (!skeleton)
        return;
    const Affine toWorld = skeleton->BoneToWorld(bone);
    GetNode().SetWorldPosition(toWorld.origin);
    // The direction of the bone's x axis: (0, 1) gives 90 degrees.
    if (followsRotation)
        GetNode().SetWorldRotation(std::atan2(toWorld.xAxis.y, toWorld.xAxis.x) / RADIANS_PER_DEGREE);
}

void BoneFollower::Describe(Fields& fields)
{
    fields("skeleton", skeleton)("bone", bone)("followsRotation", followsRotation);
}
