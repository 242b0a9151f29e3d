/*
 * Drives the streamer's skeleton: it puts the node on stage, dresses it, and plays base animations
 * and gestures. Entrances go through PlaceAtHome and then the PlayEntrance routine, which ends in
 * IdleAtHome and so starts the repeated wave. Three routine handles hold the entrance and the two
 * gesture loops, and each is stopped before it is started again. Methods that reach the skeleton
 * through PlayBase need it to be loaded, while those that may run earlier test for it first.
 */
#include "ui/flow/Streamer.h"

#include "core/character/SkeletonAnimController.h"
#include "core/sound/SoundManager.h"
#include "engine/skeleton/Skeleton.h"
#include "ui/flow/SkeletonFront.h"
#include "ui/flow/UIManager.h"
#include "ui/spawner/UISpawner.h"

namespace CoreUI {

namespace {

// Each gesture has a track of its own, so that playing one doesn't replace the base animation.
// IsInAnimIdle relies on this too: it looks at the base track only and still says yes during a
// wave.
constexpr int IDLE_TRACK = 1;
constexpr int WAVE_TRACK = 2;
constexpr int HEAD_PAT_TRACK = 3;

constexpr std::string_view IDLE = "Home/Idle";
constexpr std::string_view WAVE = "Home/Wave";

constexpr float MAIN_STREAM_Y = 0.09f;
constexpr float OTHER_STREAMS_Y = -0.2f;

constexpr float CALL_NAME_DELAY = 1.75f;
constexpr float WAVE_PERIOD = 7;
constexpr float HEAD_PAT_PERIOD = 5;
constexpr float GESTURE_DELAY = 0.05f;
constexpr float EMOTION_SOUND_DELAY = 0.15f;

SkeletonFront Front()
{
    return {Ui().characterAnim, "characterAnim"};
}

// Returns the new track entry, so that a caller can connect to the end of just this animation.
TrackEntry& PlayBase(std::string_view animation, bool loop)
{
    return Ui().characterAnim->GetSkeleton().Play(IDLE_TRACK, animation, loop);
}

// Blends in from an empty animation, plays the gesture once and blends out to empty again, which
// hands the body back to the base track.
void PlayGesture(int track, std::string_view animation, float mixIn, float mixOut)
{
    Skeleton& skeleton = Ui().characterAnim->GetSkeleton();
    skeleton.PlayEmpty(track, mixIn);
    skeleton.Queue(track, animation, false, GESTURE_DELAY);
    skeleton.QueueEmpty(track, mixOut);
}

} // namespace

void Streamer::SpawnCharacterAnim()
{
    Spawner().SpawnCharacterAnim({this, [this] {
                                      // While loading, the streamer is only hidden and the
                                      // first-time flag stays set, so the start animation is kept
                                      // for a later call. The exchange reads and clears the flag
                                      // in one step.
                                      if (Ui().IsLoading())
                                          Ui().characterAnim->SetNodeActive(false);
                                      else if (std::exchange(_isFirstTimeInGame, false))
                                          CharacterPlayStartAnim();
                                      else
                                          CharacterPlayStartAnimInHome();
                                  }});
}

void Streamer::CharacterPlayStartAnim()
{
    if (PlaceAtHome())
        _entrance = Ui().Start(PlayEntrance(true));
}

void Streamer::CharacterPlayStartAnimInHome()
{
    if (PlaceAtHome())
        _entrance = Ui().Start(PlayEntrance(false));
}

void Streamer::SpawnCharacterMukbangAnim(MukbangInMode mode)
{
    if (!Ui().characterAnim)
        return;
    Place({0, mode == MukbangInMode::MainGamePlay ? MAIN_STREAM_Y : OTHER_STREAMS_Y});
    CharacterPlayAnimIdle();
}

// Position and scale are divided by the same factor, so the streamer keeps its place relative to
// its size. With a factor of 1.25, HOME_Y of -0.7 becomes -0.56 and the scale 0.8. The skeleton
// has to be loaded.
void Streamer::Place(Vec2 truePosition)
{
    Node& node = Ui().characterAnim->GetNode();
    node.KillTweens();
    node.SetPosition(truePosition / Ui().NarrowFit());
    node.SetScale(1 / Ui().NarrowFit());
    node.SetActive(true);
    OnCharacterSkins();
}

void Streamer::Hide()
{
    if (!Ui().characterAnim)
        return;
    // An entrance still waiting for the end of the frame would otherwise start animations on the
    // hidden streamer.
    _entrance.Stop();
    Ui().characterAnim->StopAllAnims();
    Ui().characterAnim->SetNodeActive(false);
}

bool Streamer::PlaceAtHome()
{
    if (!Ui().characterAnim)
        return false;
    // Two entrances in one frame would stack their animations on the gestures' tracks.
    _entrance.Stop();
    Place({0, HOME_Y});
    Ui().characterAnim->StopAllAnims();
    return true;
}

void Streamer::IdleAtHome()
{
    PlayCharacterAnims({{true, "C:Home/Idle"}});
    LoopWaveAnim();
}

// Without the start animation the streamer goes straight to idling. With it, idling begins when
// the animation completes, while the voice comes 1.75 seconds after the start on a timer of its
// own. Stopping the entrance in that time also drops the voice.
Routine Streamer::PlayEntrance(bool withStart)
{
    co_await Wait::FrameEnd();
    if (!withStart) {
        IdleAtHome();
        co_return;
    }
    PlayCharacterAnims({{false, "C:Home/Start"}}, {this, &Streamer::IdleAtHome});
    co_await Wait::Seconds(CALL_NAME_DELAY);
    Sounds().PlaySoundCallName();
}

void Streamer::OnCharacterSkins()
{
    TurnOnCharacterSkins({SkeletonFront::OutfitSkin()});
}

void Streamer::OffCharacterSkins()
{
    TurnOffCharacterSkins({SkeletonFront::OutfitSkin()});
}

void Streamer::TurnOnCharacterSkins(const std::vector<std::string>& skins)
{
    Front().TurnOnSkins(skins);
}

void Streamer::TurnOffCharacterSkins(const std::vector<std::string>& skins)
{
    Front().TurnOffSkins(skins);
}

void Streamer::PlayCharacterAnims(const std::vector<SkeletonAnimData>& anims, const Action& completedAct)
{
    Front().PlayAnims(anims, completedAct);
}

void Streamer::CharacterPlayAnimIdle()
{
    PlayBase(IDLE, true);
}

void Streamer::CharacterPlayOpenMouthAnim()
{
    PlayBase("Mukbang/Open/Open_Loop", true);
}

// The action is tied to the entry of this one animation, which doesn't loop. An empty default
// action is accepted.
void Streamer::CharacterPlayEatingAnim(std::string_view animEatName, const Action& actionOnCompleted)
{
    Ui().Vibrate();
    PlayBase(animEatName, false).completed.Connect(actionOnCompleted);
}

void Streamer::CharacterPlayDrinkingAnimNotLoop(std::string_view animDrinkName, const Action& actionOnCompleted)
{
    CharacterPlayEatingAnim(animDrinkName, actionOnCompleted);
}

void Streamer::CharacterPlayDrinkingAnim(std::string_view animDrinkName, const Action& actionOnCompleted)
{
    Ui().Vibrate();
    // The count sits behind a shared pointer because the lambda can't change its own captures, and
    // copies of the callback then count together. After three loops the action has run twice, at
    // the ends of the second and the third.
    PlayBase(animDrinkName, true).completed.Connect(this, [actionOnCompleted, loops = std::make_shared<int>()] {
        if (++*loops > 1)
            actionOnCompleted();
    });
}

void Streamer::CharacterPlayEmotionAnim(std::string_view animEmotionName)
{
    PlayBase(animEmotionName, true);
    Sounds().PlaySound("Emotions");
    Ui().characterAnim->ShowPettingVfx(false, 2);
    // The sound is picked by a part of the animation's name, with Spicy tested before Cold; a name
    // with neither gets only the common emotion sound.
    if (animEmotionName.find("Spicy") != std::string_view::npos)
        Sounds().PlaySound("Spicy_char", false, 1, EMOTION_SOUND_DELAY);
    else if (animEmotionName.find("Cold") != std::string_view::npos)
        Sounds().PlaySound("Cold_char", false, 1, EMOTION_SOUND_DELAY);
}

void Streamer::CharacterPlayEmotionSad()
{
    PlayBase("Mukbang/Expression/Sad", true);
}

void Streamer::CharacterPlayWaveHandWhenEndStreaming()
{
    Sounds().PlaySoundCallName();
    PlayBase(WAVE, false).completed.Connect(this, &Streamer::CharacterPlayAnimIdle);
}

bool Streamer::IsInAnimIdle() const
{
    // Without a skeleton, or with nothing on the track, the answer is no.
    const Ref<TrackEntry> entry = Ui().characterAnim ? Ui().characterAnim->GetSkeleton().Current(IDLE_TRACK) : nullptr;
    return entry && entry->AnimationName() == IDLE;
}

void Streamer::CharacterPlayWaveAnim()
{
    if (Ui().characterAnim)
        PlayGesture(WAVE_TRACK, WAVE, 0.05f, 0.05f);
}

void Streamer::CharacterPlayHeadPatAnim()
{
    PlayGesture(HEAD_PAT_TRACK, "Home/HeadPat", 0.25f, 0.15f);
    Ui().characterAnim->ShowPettingVfx(false, 1);
}

void Streamer::LoopWaveAnim()
{
    // Starting twice must not leave two loops waving, since the handle can stop only the newer
    // one.
    StopLoopWaveAnim();
    _waveLoop = Ui().Start(Repeat(&Streamer::CharacterPlayWaveAnim, WAVE_PERIOD));
}

void Streamer::LoopHeadPatAnim()
{
    StopLoopHeadPatAnim();
    _headPatLoop = Ui().Start(Repeat(&Streamer::CharacterPlayHeadPatAnim, HEAD_PAT_PERIOD));
}

Routine Streamer::Repeat(void (Streamer::*gesture)(), float period)
{
    // The wait comes first, so a wave loop started at 0 waves at about 7, 14 and 21 seconds. The
    // skeleton is tested after each wait, and the loop ends by itself once it has been released.
    co_await Wait::Seconds(period);
    while (Ui().characterAnim) {
        (this->*gesture)();
        co_await Wait::Seconds(period);
    }
}

} // namespace CoreUI
