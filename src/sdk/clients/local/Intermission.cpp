/*
 * Holds game time and pauses sound when enabled, and undoes both when disabled, so an override
 * must call these methods.
 */
#include "sdk/clients/local/Intermission.h"

#include "engine/audio/Audio.h"
#include "engine/base/Time.h"

namespace KestovaSDK {

void Intermission::OnEnable()
{
    Time::Hold();
    Audio::SetPaused(Audio::PauseReason::Covered, true);
}

void Intermission::OnDisable()
{
    Time::Release();
    Audio::SetPaused(Audio::PauseReason::Covered, false);
}

} // namespace KestovaSDK
