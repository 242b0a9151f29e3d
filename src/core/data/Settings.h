#pragma once

#include "core/foundation/Config.h"
#include "engine/platform/Prefs.h"

namespace DataCore {

// The three switches of the settings popup: 1 is on, 0 is off.
class Settings {
public:
    int GetSoundStatus() const { return Prefs::GetInt(CONFIG::KEY_SOUND, 1); }
    void SetSoundStatus(int status) { Prefs::SetInt(CONFIG::KEY_SOUND, status); }

    int GetMusicStatus() const { return Prefs::GetInt(CONFIG::KEY_MUSIC, 1); }
    void SetMusicStatus(int status) { Prefs::SetInt(CONFIG::KEY_MUSIC, status); }

    int GetVibrateStatus() const { return Prefs::GetInt(CONFIG::KEY_VIBRATE, 1); }
    void SetVibrateStatus(int status) { Prefs::SetInt(CONFIG::KEY_VIBRATE, status); }
};

} // namespace DataCore
