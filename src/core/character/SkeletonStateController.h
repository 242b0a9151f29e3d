#pragma once

#include "core/foundation/Namespaces.h"
#include "engine/scene/Component.h"

class Skeleton;

namespace GamePlay {

// Drives a skeleton that is always in one of two states, "Paint" and "Stop", and has a plain and a glowing look.
// A state or skin that the skeleton lacks is passed over.
class SkeletonStateController : public Component {
public:
    void PlayPaint() { EnterState("Paint"); }
    void PlayStop() { EnterState("Stop"); }

    void SetNormalSkin(int id);
    void SetGlowSkin(int id);
    void SetDefaultSkin();

    void Describe(Fields& fields) override;

private:
    void EnterState(std::string_view state);
    void Wear(const std::string& skin);

    Ref<Skeleton> _skeleton;
};

} // namespace GamePlay
