#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/PointerListeners.h"

namespace GamePlay {

// A jar, a knob or a pot that is worked by one press on its collider.
// It tells the running minigame, and is then spent until its collider is enabled again.
class TapTool : public Component, public PressListener {
public:
    // Turns the node's colliders on or off, and its pulse if it has one.
    static void SetReady(Node& tool, bool isReady);

    void OnPress(const PointerEvent& event) override;
};

} // namespace GamePlay
