/*
 * Runs the game in a window: RunProgram reads the options and hands them to Play, which settles
 * the seed and data folder before opening the window.
 */
#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/Installation.h"
#include "engine/base/Log.h"
#include "engine/platform/sdl/WindowDevice.h"

#include <random>

namespace {

void Play(Options options)
{
    Log::SetVerbose(options.verbose);
    // Replaces the default seed, so that runs differ.
    options.seed = std::random_device()();
    if (!options.dataFolder.empty())
        Installation::MakeNamedDataFolder(options.dataFolder);

    WindowDevice window({
        .title = "Feasto",
        .iconFile = Installation::ContentFolder() + "/atlases/app/icon.0.png",
        .dataFolder = options.dataFolder.empty() ? Installation::UserDataFolder() : options.dataFolder,
        .width = options.width,
        .height = options.height,
        .networkReachable = options.NetworkReachable(),
    });
    // The temporary game is destroyed at the end of this statement, before the window it refers
    // to.
    Game(window, options).Run();
}

} // namespace

int main(int argc, char** argv)
{
    return RunProgram(Program::Game, argc, argv, Play);
}
