/*
 * Opens the first haptic device SDL lists and plays rumbles on it at one fixed strength; without a
 * device, requests to vibrate do nothing.
 */
#include "engine/platform/sdl/Vibrator.h"

#include "engine/base/Log.h"

#include <SDL.h>

namespace {

constexpr float STRENGTH = 0.6f;

} // namespace

Vibrator::Vibrator() : _started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0)
{
    if (_started && SDL_NumHaptics() > 0)
        _haptic = SDL_HapticOpen(0);
    if (!_haptic || SDL_HapticRumbleInit(_haptic) != 0)
        Log::Info("Nothing here can vibrate");
}

Vibrator::~Vibrator()
{
    if (_haptic)
        SDL_HapticClose(_haptic);
    // Only a start that succeeded is undone, after the device is closed.
    if (_started)
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Vibrator::Vibrate(int milliseconds) const
{
    if (_haptic && milliseconds > 0)
        SDL_HapticRumblePlay(_haptic, STRENGTH, milliseconds);
}
