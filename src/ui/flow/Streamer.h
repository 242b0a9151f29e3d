#pragma once

#include "core/data/tables/GameplayData.h"
#include "engine/scene/Routine.h"
#include "ui/flow/Screens.h"

namespace CoreUI {

// Places, dresses and animates the streamer (`Ui().characterAnim`).
// One track carries the base animation; the wave and the head pat play over it on tracks of their own.
class Streamer : public Object {
public:
    static constexpr float HOME_Y = -0.7f;

    // Coming on stage. Home's start animation plays once in a run; after that the streamer is simply there.
    void SpawnCharacterAnim();
    void CharacterPlayStartAnim();
    void CharacterPlayStartAnimInHome();
    void SpawnCharacterMukbangAnim(MukbangInMode mode);
    // Dressed and active at a position meant for a 9:16 screen; and still and out of sight.
    void Place(Vec2 truePosition);
    void Hide();

    void OnCharacterSkins();
    void OffCharacterSkins();
    void TurnOnCharacterSkins(const std::vector<std::string>& skins);
    void TurnOffCharacterSkins(const std::vector<std::string>& skins);
    void PlayCharacterAnims(const std::vector<SkeletonAnimData>& anims, const Action& completedAct = {});

    // Base animations, each replacing the one before.
    void CharacterPlayAnimIdle();
    void CharacterPlayOpenMouthAnim();
    void CharacterStopOpenMouthAnim() { CharacterPlayAnimIdle(); }
    void CharacterPlayBackToAnimIdle() { CharacterPlayAnimIdle(); }
    void CharacterPlayEatingAnim(std::string_view animEatName, const Action& actionOnCompleted = {});
    void CharacterPlayDrinkingAnimNotLoop(std::string_view animDrinkName, const Action& actionOnCompleted = {});
    // The action runs at the end of every loop but the first.
    void CharacterPlayDrinkingAnim(std::string_view animDrinkName = "Mukbang/Drink_1/Drink_1",
                                   const Action& actionOnCompleted = {});
    void CharacterPlayEmotionAnim(std::string_view animEmotionName);
    void CharacterPlayEmotionSad();
    void CharacterPlayWaveHandWhenEndStreaming();
    bool IsInAnimIdle() const;

    // Gestures, once or every few seconds.
    void CharacterPlayWaveAnim();
    void CharacterPlayHeadPatAnim();
    void LoopWaveAnim();
    void StopLoopWaveAnim() { _waveLoop.Stop(); }
    void LoopHeadPatAnim();
    void StopLoopHeadPatAnim() { _headPatLoop.Stop(); }

private:
    bool PlaceAtHome();
    void IdleAtHome();
    Routine PlayEntrance(bool withStart);
    Routine Repeat(void (Streamer::*gesture)(), float period);

    bool _isFirstTimeInGame = true;
    RoutineHandle _entrance;
    RoutineHandle _waveLoop;
    RoutineHandle _headPatLoop;
};

} // namespace CoreUI
