/*
 * Sets up one run: the engine gets its content folder, seed and picture size, then the date,
 * launch details and components are put in place before the boot scene is requested.
 */
#include "app/Game.h"

#include "app/Components.h"
#include "app/Installation.h"
#include "core/foundation/LaunchInfo.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Scene.h"
#include "ui/flow/Photos.h"

Game::Game(Device& device, const Options& options)
    : Engine(device, {.contentFolder = Installation::ContentFolder(),
                      .seed = options.seed,
                      .width = options.width,
                      .height = options.height,
                      .keptWithSave = {CoreUI::Photos::SCREENSHOT_FOLDER, CoreUI::Photos::THUMBNAIL_FOLDER}})
{
    if (options.date)
        Time::FixDate(*options.date);
    PerRun<LaunchInfo>() = {.version = Installation::Version(), .remoteConfigUrl = options.remoteConfigUrl};
    // Has to precede the scene, whose content can name these components.
    RegisterGameComponents();
    Scene::Load("Boot");
}
