#pragma once

#include "core/data/tables/GameplayData.h"
#include "core/foundation/Singletons.h"
#include "ui/flow/LevelEvents.h"
#include "ui/flow/MinigameProps.h"
#include "ui/flow/Photos.h"
#include "ui/flow/Rewards.h"
#include "ui/flow/ScreenChanges.h"
#include "ui/flow/Screens.h"
#include "ui/flow/Stage.h"
#include "ui/flow/Streamer.h"
#include "ui/flow/Toast.h"

class Camera;
class Canvas;

namespace CoreUI {

class LoadingScreen;

// The backbone of the game scene: what is loaded, what passes from screen to screen, and the services they share.
// Its operations are grouped by topic. Reach it through `Ui()`.
class UIManager : public KSingleton<UIManager>, public LoadedScreens {
public:
    ScreenChanges screens;
    Stage stage;
    Streamer character;
    MinigameProps props;
    Photos photos;
    Rewards rewards;
    Toast toast;
    LevelEvents events;

    // The scene.
    Ref<Canvas> uiCanvas;
    Ref<Camera> uiCam;
    Ref<Camera> animationsCam;
    Ref<Camera> gameplayUICam;

    // The play under way: the dish being cooked, and the mode of the eating on show or last shown.
    Asset<GameplayDataSO> gameplayData;
    MukbangInMode mukbangInMode = MukbangInMode::MainGamePlay;

    // The design space, and the interface's size after fitting it to the screen.
    static constexpr float true_wid = 1080;
    static constexpr float true_hei = 1920;
    float UI_Width = true_wid;
    float UI_Height = true_hei;
    // The fit factor: above 1 on screens narrower than 9:16. And the larger of that and 1.
    static float ScaleUiValue();
    float NarrowFit() const { return std::max(1.0f, ScaleUiValue()); }

    // The shared timers, which outlast any screen. With nothing to wait for they run the action at once.
    struct FrameEnds {
        int count;
    };
    void StartDelayAction(float time, Action act) { Start(DelayActionAfterXSeconds(time, std::move(act))); }
    void StartDelayAction(FrameEnds frames, Action act) { Start(DelayActionAfterXFrame(frames.count, std::move(act))); }
    // The same timers unstarted, for a caller that starts one on a node of its choice.
    static Routine DelayActionAfterXSeconds(float time, Action act);
    static Routine DelayActionAfterXFrame(int frame, Action act);

    void Vibrate();
    void VibrateLoop();
    void StopVibrateLoop() { _vibrateLoop.Stop(); }

    void ShowLoading();
    void HideLoadingImmediately(bool waitMinTime);
    bool IsLoading() const;

    bool CheckWillShowRewardGiftInGame() const;

    // Where to put a sprite's pivot so that its centre lands on `worldPosition`; in the parent's space if there is one.
    static Vec2 CalculateAdjustedLocalPosition(const Asset<Sprite>& sprite, Vec2 worldPosition,
                                               const Ref<Node>& parentTransform = {});
    static void SetAnchorsWithoutAffectingPosition(Box& box, Vec2 newAnchorMin, Vec2 newAnchorMax);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void MultiScreenUI();
    Routine VibrateForEver();
    Routine WatchForNothingToPress();

    Ref<LoadingScreen> _loading;
    bool _hasToldNotSaving = false;
    RoutineHandle _vibrateLoop;
    RoutineHandle _stuckWatch;
};

} // namespace CoreUI

inline CoreUI::UIManager& Ui()
{
    return *CoreUI::UIManager::Instance();
}
