#pragma once

#include "engine/scene/Component.h"

#include <string>

class Skeleton;

// Keeps its node on a bone of a skeleton, and turned with it unless told otherwise.
// It follows after the skeletons have moved, so it is never a frame behind.
class BoneFollower : public Component {
public:
    // Goes to the bone now, without waiting for the frame.
    void Follow();

    void Describe(Fields& fields) override;

    Ref<Skeleton> skeleton;
    std::string bone;
    bool followsRotation = true;

protected:
    void OnLateFrame() override { Follow(); }
};
