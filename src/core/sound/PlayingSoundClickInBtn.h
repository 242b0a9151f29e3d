#pragma once

#include "engine/scene/Component.h"

namespace CoreSound {

// Gives the button on its node the common click.
class PlayingSoundClickInBtn : public Component {
protected:
    void OnCreate() override;
};

} // namespace CoreSound
