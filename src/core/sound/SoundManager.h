#pragma once

#include "core/foundation/Singletons.h"

class AudioSource;

namespace CoreSound {

class PlayingSound;

enum class Tune { Home, Dinning, Gameplay, Minimart, Mukbang };

// Plays every sound and tune, by name, on a fixed pool of voices and as far as the settings allow.
// When every voice is busy a request is dropped. Reach it through `Sounds()`.
class SoundManager : public KSingleton<SoundManager> {
public:
    // The second form gives the clip's length, or 0 when nothing plays; its delay is in real time.
    void PlaySound(const std::string& soundName);
    float PlaySound(const std::string& soundName, bool isLoop, float clipVolume = 1, float delayTime = 0);
    // The streamer's own call, in place of one still sounding.
    void PlaySoundCallName();

    // A paused or delayed sound counts as playing. A pause time of 0 lasts until the sound is unpaused.
    bool CheckPlayingSound(std::string_view soundId) const;
    Ref<AudioSource> GetAudioSourceById(std::string_view soundId) const;
    void StopSound(std::string_view soundId);
    void StopAllSound(std::string_view exceptionId = {});
    void PauseSound(std::string_view soundId, float pauseTime = 0);
    void UnpauseSound(std::string_view soundId);
    void PauseAllSound(float pauseTime = 0);
    void UnpauseAllSound();

    // One tune at a time; asking for the one that plays leaves it be. With no argument, the shown screen's.
    void PlayBGM(Tune tune);
    void PlayBGM() { PlayBGM(_screenTune); }
    void PlayBGM_HOME() { PlayBGM(Tune::Home); }
    void PlayBGM_DINNING() { PlayBGM(Tune::Dinning); }
    void PlayBGM_GAMEPLAY() { PlayBGM(Tune::Gameplay); }
    void PlayBGM_MINIMART() { PlayBGM(Tune::Minimart); }
    void PlayBGM_STARTSREAM_AND_MUKBANG() { PlayBGM(Tune::Mukbang); }
    void PlayMusic(const std::string& soundName, float volume);
    void StopMusic();
    void StopEffects();

    // What the floors above have to tell it.
    void SetScreenTune(Tune tune) { _screenTune = tune; }
    void SetShowingAds(bool showing) { _isShowingAds = showing; }

    // Runs the action after that much real time, or at once for none; it ends with the manager.
    void StartDelayAction(float time, Action act) { AfterRealTime(time, std::move(act)); }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override { PlayBGM_HOME(); }
    void OnPause(bool paused) override;

private:
    using Voices = std::vector<Ref<PlayingSound>>;

    Voices BusyVoices(const std::function<bool(std::string_view)>& fits) const;
    Voices VoicesOf(std::string_view soundId) const;
    float PlayOnFreeVoice(const std::string& soundName, bool isLoop, float volume, float delay);

    Ref<Node> _poolTrans;
    Voices _voices;
    Tune _screenTune = Tune::Home;
    bool _isShowingAds = false;
    bool _isFirst = true;
};

} // namespace CoreSound

inline CoreSound::SoundManager& Sounds()
{
    return *CoreSound::SoundManager::Instance();
}
