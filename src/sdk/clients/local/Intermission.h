#pragma once

#include "engine/scene/Component.h"

namespace KestovaSDK {

// The base of what takes the whole screen from the game for a while. As long as it is active,
// game time stands still and nothing sounds, so it has to animate on real time.
class Intermission : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace KestovaSDK
