/*
 * Keeps sound, music and vibration as stored numbers limited to 0 and 1, so writing 5 saves 1, and
 * all three are on until something is stored.
 */
#pragma once

#include "core/data/StoredInt.h"
#include "core/foundation/Config.h"

namespace DataCore {

// The three switches of the settings popup: 1 is on, 0 is off.
class Settings {
public:
    int GetSoundStatus() const { return _sound.Get(); }
    void SetSoundStatus(int status) { _sound.Set(status); }

    int GetMusicStatus() const { return _music.Get(); }
    void SetMusicStatus(int status) { _music.Set(status); }

    int GetVibrateStatus() const { return _vibrate.Get(); }
    void SetVibrateStatus(int status) { _vibrate.Set(status); }

private:
    StoredInt _sound{CONFIG::KEY_SOUND, 1, 0, 1};
    StoredInt _music{CONFIG::KEY_MUSIC, 1, 0, 1};
    StoredInt _vibrate{CONFIG::KEY_VIBRATE, 1, 0, 1};
};

} // namespace DataCore
