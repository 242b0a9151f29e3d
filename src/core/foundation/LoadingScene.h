#pragma once

#include "engine/scene/Component.h"

// All there is to the boot scene: it lets two frames reach the screen, then loads the game.
class LoadingScene : public Component {
public:
    // 0 is the boot scene and 1 the game.
    void LoadScene(int sceneIndex);

protected:
    void OnFirstFrame() override;
};
