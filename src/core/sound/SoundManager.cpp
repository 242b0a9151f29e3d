/*
 * Turns requests by name into work for a fixed set of voices. A play request that passes its
 * settings check ends in PlayOnFreeVoice, which claims the first idle voice. Stopping, pausing and
 * lookup go through BusyVoices, which filters the taken voices by name, so a name's prefix is what
 * tells tunes and calls from other sounds.
 */
#include "core/sound/SoundManager.h"

#include "core/data/DataBaseManager.h"
#include "core/sound/PlayingSound.h"
#include "engine/base/Log.h"
#include "engine/content/Fields.h"

#include <algorithm>

namespace CoreSound {

namespace {

constexpr float MUSIC_VOLUME = 0.35f;
constexpr std::string_view TUNE_PREFIX = "BGM_";
constexpr std::string_view CALL_PREFIX = "Emotion_";

std::string ClipPath(const std::string& soundName)
{
    return "Sounds/" + soundName;
}

bool IsSoundOn()
{
    return Db().settings.GetSoundStatus() == 1;
}

bool IsTune(std::string_view name)
{
    return name.starts_with(TUNE_PREFIX);
}

bool IsAnything(std::string_view)
{
    return true;
}

void Stop(const std::vector<Ref<PlayingSound>>& voices)
{
    for (const auto& voice : voices)
        voice->StopPlaying();
}

} // namespace

void SoundManager::PlaySound(const std::string& soundName)
{
    if (IsSoundOn())
        PlayOnFreeVoice(soundName, false, 1, 0);
}

float SoundManager::PlaySound(const std::string& soundName, bool isLoop, float clipVolume, float delayTime)
{
    if (!IsSoundOn())
        return 0;
    // A missing clip is reported here but still passed on; PlayOnFreeVoice answers 0 for a null
    // clip.
    if (!Content::Exists<Sound>(ClipPath(soundName)))
        Log::Warning("SOUND NOT FOUND: {}", soundName);
    return PlayOnFreeVoice(soundName, isLoop, clipVolume, delayTime);
}

void SoundManager::PlaySoundCallName()
{
    if (_isShowingAds || !IsSoundOn())
        return;
    // Stopping the earlier call first also frees its voice for the new one. An id that prints as 3
    // gives the name "Emotion_3" and the path "Sounds/Emotion_3".
    Stop(BusyVoices([](std::string_view name) { return name.starts_with(CALL_PREFIX); }));
    PlaySound(fmt::format("{}{}", CALL_PREFIX, Db().wardrobe.CurrentClothesId()));
}

bool SoundManager::CheckPlayingSound(std::string_view soundId) const
{
    return !VoicesOf(soundId).empty();
}

Ref<AudioSource> SoundManager::GetAudioSourceById(std::string_view soundId) const
{
    const Voices voices = VoicesOf(soundId);
    // With several voices on one id this is the first in pool order, not the one that began first.
    return voices.empty() ? nullptr : voices.front()->audioSource;
}

void SoundManager::StopSound(std::string_view soundId)
{
    Stop(VoicesOf(soundId));
}

void SoundManager::StopAllSound(std::string_view exceptionId)
{
    Stop(BusyVoices([=](std::string_view name) { return name != exceptionId; }));
}

void SoundManager::PauseSound(std::string_view soundId, float pauseTime)
{
    for (const auto& voice : VoicesOf(soundId))
        voice->Pause(pauseTime);
}

void SoundManager::UnpauseSound(std::string_view soundId)
{
    for (const auto& voice : VoicesOf(soundId))
        voice->Unpause();
}

void SoundManager::PauseAllSound(float pauseTime)
{
    for (const auto& voice : BusyVoices(IsAnything))
        voice->Pause(pauseTime);
}

void SoundManager::UnpauseAllSound()
{
    for (const auto& voice : BusyVoices(IsAnything))
        voice->Unpause();
}

void SoundManager::PlayBGM(Tune tune)
{
    const std::string tuneName = fmt::format("{}{}", TUNE_PREFIX, EnumName(tune));
    // Other tunes stop even if music is switched off, as that setting is checked only in
    // PlayMusic. A tune of this name that is merely paused still counts as playing and is not
    // restarted.
    Stop(BusyVoices([&](std::string_view name) { return IsTune(name) && name != tuneName; }));
    if (!CheckPlayingSound(tuneName))
        PlayMusic(tuneName, MUSIC_VOLUME);
}

void SoundManager::PlayMusic(const std::string& soundName, float volume)
{
    if (Db().settings.GetMusicStatus() == 1)
        PlayOnFreeVoice(soundName, true, volume, 0);
}

void SoundManager::StopMusic()
{
    Stop(BusyVoices(IsTune));
}

void SoundManager::StopEffects()
{
    // Whatever lacks the tune prefix counts as an effect, calls included.
    Stop(BusyVoices(std::not_fn(IsTune)));
}

void SoundManager::Describe(Fields& fields)
{
    fields("poolTrans", _poolTrans);
}

void SoundManager::OnCreate()
{
    KSingleton::OnCreate();
    // The list is taken here once, so voices put under the node later take no part.
    _voices = _poolTrans->GetAllInChildren<PlayingSound>();
}

// A pause leaves _isFirst as it is, because paused is tested first; only a resume uses it up.
void SoundManager::OnPause(bool paused)
{
    // The first resume is only the start of the application.
    if (paused || std::exchange(_isFirst, false))
        return;
    // Everything stops first, so PlayBGM cannot find its tune still playing and starts it from the
    // beginning.
    AfterFrameEnds(1, {this, [this] {
                           StopAllSound();
                           PlayBGM();
                       }});
}

SoundManager::Voices SoundManager::BusyVoices(const std::function<bool(std::string_view)>& fits) const
{
    // The result is a separate list, so callers may stop voices while they walk it.
    Voices busy;
    std::ranges::copy_if(_voices, std::back_inserter(busy),
                         [&](const auto& voice) { return voice->IsBusy() && fits(voice->SoundId()); });
    return busy;
}

SoundManager::Voices SoundManager::VoicesOf(std::string_view soundId) const
{
    return BusyVoices([=](std::string_view name) { return name == soundId; });
}

float SoundManager::PlayOnFreeVoice(const std::string& soundName, bool isLoop, float volume, float delay)
{
    const auto voice = std::ranges::find_if(_voices, [](const auto& candidate) { return !candidate->IsBusy(); });
    const Asset<Sound> clip = Content::Find<Sound>(ClipPath(soundName));
    // Both checks come before Init, so a failed request takes no voice. The length returned leaves
    // out the delay: a clip of 2 seconds delayed by 1 gives 2.
    if (voice == _voices.end() || !clip)
        return 0;
    (*voice)->Init(soundName, clip, isLoop, volume, delay);
    return clip->seconds;
}

} // namespace CoreSound
