/*
 * Queues the game scene's load once the first frame runs.
 */
#include "core/foundation/LoadingScene.h"

#include "engine/scene/Scene.h"

#include <array>

namespace {

// The position here is the scene index that LoadScene takes.
constexpr std::array SCENES{"Boot", "Game"};
constexpr int GAME_SCENE = 1;

} // namespace

void LoadingScene::LoadScene(int sceneIndex)
{
    AfterFrameEnds(2, {this, [name = SCENES.at(sceneIndex)] { Scene::Load(name); }});
}

void LoadingScene::OnFirstFrame()
{
    LoadScene(GAME_SCENE);
}
