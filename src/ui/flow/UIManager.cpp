/*
 * Sets up the user interface at start and ties its parts together: loading screen, screen changes,
 * stage, toast, photos and rewards. OnCreate prepares the display and connects the signals, then
 * OnFirstFrame shows the loading screen and spawns home behind it; the loading screen's hiding
 * signal later brings home into view. The rest is shared help, such as delays, vibration and
 * fitting to the screen. After a caught failure, a watch routine checks that the player still has
 * something to press.
 */
#include "ui/flow/UIManager.h"

#include "core/data/DataBaseManager.h"
#include "core/foundation/VibrationController.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/content/Fields.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TouchTargets.h"
#include "sdk/GameHooks.h"
#include "sdk/KS_Data.h"
#include "ui/effects/RewardEffectController.h"
#include "ui/flow/TransitionUiScreen.h"
#include "ui/loading/LoadingScreen.h"

#include <utility>

namespace CoreUI {

namespace {

constexpr int FRAME_RATE = 60;
constexpr float VIBRATION_PERIOD = 0.1f;

// Saves count the first few starts of the game, and stop counting after that.
constexpr const char* KEY_OPEN_APP_TIMES = "open_app_times";
// The count goes from 4 to 5 and then stays there, so a stored 5 means five starts or more.
constexpr int LAST_COUNTED_START = 5;

// Whether progress is being kept: a player who started the game from a menu sees no terminal.
constexpr const char* NOT_SAVING_TEXT = "Progress isn't being saved";
constexpr const char* SAVING_AGAIN_TEXT = "Progress is saved again";
constexpr float SAVING_NOTICE_SECONDS = 3;

// After a failure, this long with nothing to press and no change of screen under way is a game left stuck.
constexpr float STUCK_SECONDS = 15;
constexpr float STUCK_CHECK_SECONDS = 1;

} // namespace

// The action is taken by value, since the routine can outlive the caller's argument. A time of
// zero or less runs it without waiting.
Routine UIManager::DelayActionAfterXSeconds(float time, Action act)
{
    if (time > 0)
        co_await Wait::Seconds(time);
    act();
}

Routine UIManager::DelayActionAfterXFrame(int frame, Action act)
{
    for (int i = 0; i < frame; ++i)
        co_await Wait::FrameEnd();
    act();
}

void UIManager::Vibrate()
{
    if (Db().settings.GetVibrateStatus() != 0)
        VibrationController::VibrateShort();
}

void UIManager::VibrateLoop()
{
    StopVibrateLoop();
    if (Db().settings.GetVibrateStatus() != 0)
        _vibrateLoop = Start(VibrateForEver());
}

Routine UIManager::VibrateForEver()
{
    while (true) {
        // The setting is read again on each round, so turning vibration off silences a loop that
        // is already running.
        Vibrate();
        // Real time keeps the pulses coming at the same pace when game time is slowed or paused.
        co_await Wait::RealSeconds(VIBRATION_PERIOD);
    }
}

Routine UIManager::WatchForNothingToPress()
{
    for (float stuck = 0; stuck < STUCK_SECONDS;) {
        co_await Wait::RealSeconds(STUCK_CHECK_SECONDS);
        // One thing to press is enough to end the watch; a later failure starts a new one.
        if (!FindTouchTargets().empty())
            co_return;
        const bool changing = IsLoading() || screens.transitionUi->IsNodeActive();
        // Only an unbroken stretch counts. After 14 idle checks, a change of screen puts the count
        // back to 0, and 15 more idle checks are needed before the watch steps in.
        stuck = changing ? 0 : stuck + STUCK_CHECK_SECONDS;
    }
    Log::Warning("After a failure there was nothing to press for {} seconds", STUCK_SECONDS);
    screens.LeaveFailedChange();
}

void UIManager::ShowLoading()
{
    _loading->Show();
}

void UIManager::HideLoadingImmediately(bool waitMinTime)
{
    if (_loading->IsNodeActive())
        _loading->HideImmediately(waitMinTime);
}

bool UIManager::IsLoading() const
{
    return _loading->IsLoading();
}

bool UIManager::CheckWillShowRewardGiftInGame() const
{
    return KestovaSDK::KS_Data::GetBoolData(CONFIG::SHOW_REWARD_GIFT_IN_GAME);
}

Vec2 UIManager::CalculateAdjustedLocalPosition(const Asset<Sprite>& sprite, Vec2 worldPosition,
                                               const Ref<Node>& parentTransform)
{
    if (!sprite) {
        Log::Warning("Sprite is null!");
        return worldPosition;
    }
    // Subtracts the centre of the sprite's bounds, so that the middle of the picture and not its
    // pivot lands on the point. Without a parent the result stays in world space.
    const Vec2 adjusted = worldPosition - sprite->Bounds(1 / PIXELS_PER_UNIT).Center();
    return parentTransform ? parentTransform->ToLocal(adjusted) : adjusted;
}

void UIManager::SetAnchorsWithoutAffectingPosition(Box& box, Vec2 newAnchorMin, Vec2 newAnchorMax)
{
    // Changing anchors can shift a box, so its position is read before and written back after.
    const Vec2 position = box.Position();
    box.SetAnchors(newAnchorMin, newAnchorMax);
    box.SetPosition(position);
}

// The parts' references are listed here under flat names, so scene data fills stage, photos, toast
// and screens through this one component. Renaming a key breaks the link to data saved under the
// old name.
void UIManager::Describe(Fields& fields)
{
    fields("uiCanvas", uiCanvas)("uiCam", uiCam)("animationsCam", animationsCam)("gameplayUICam", gameplayUICam);
    fields("screenShotCam", photos.screenShotCam)("resultCam", photos.resultCam);
    fields("table", stage.table)("foodOnTable", stage.foodOnTable)("bg", stage.bg);
    fields("loading", _loading)("transitionUi", screens.transitionUi);
    fields("toast", toast.plate)("notiTxt", toast.notiTxt);
    fields("rewardEffectController", rewards.rewardEffectController);
}

void UIManager::OnCreate()
{
    KSingleton::OnCreate();
    if (const int starts = Prefs::GetInt(KEY_OPEN_APP_TIMES); starts < LAST_COUNTED_START)
        Prefs::SetInt(KEY_OPEN_APP_TIMES, starts + 1);
    Device::Current().SetFrameRate(FRAME_RATE);
    MultiScreenUI();
    toast.HideNotification();
    stage.HideTable();
    stage.ShowBackground();
    photos.resultCam->SetNodeActive(false);

    rewards.Connect();
    _loading->hiding.Connect(&screens, &ScreenChanges::ShowHomeAfterLoading);
    // Once home shows, since nothing is seen over the loading screen.
    _loading->hiding.Connect(this, [this] {
        // The flag is touched only when progress isn't being kept, so the notice comes at most
        // once from here, however often the loading screen hides.
        if (!Prefs::IsSaving() && !std::exchange(_hasToldNotSaving, true))
            toast.ShowNotification(NOT_SAVING_TEXT, SAVING_NOTICE_SECONDS);
    });
    KestovaSDK::Hooks().hideLoading.Connect(this, &UIManager::HideLoadingImmediately);
    KestovaSDK::Hooks().showNotification.Connect(
        this, [this](const std::string& text, float seconds) { toast.ShowNotification(text, seconds); });
    // A failure that no change of screen saw may still have left nothing to press.
    CaughtFailures().Connect(this, [this] {
        // Further failures join the watch already running and don't restart its clock.
        if (!_stuckWatch.IsRunning())
            _stuckWatch = Start(WatchForNothingToPress());
    });
    Prefs::SavingChanged().Connect(this, [this](bool saving) {
        toast.ShowNotification(saving ? SAVING_AGAIN_TEXT : NOT_SAVING_TEXT, SAVING_NOTICE_SECONDS);
    });
}

void UIManager::OnFirstFrame()
{
    // Loading has to be up first, because its hiding signal is what shows home afterwards.
    ShowLoading();
    screens.SpawnHomeScreen(false);
}

float UIManager::ScaleUiValue()
{
    return Canvas::FitFactor();
}

void UIManager::MultiScreenUI()
{
    const Vec2 fitted = Canvas::FittedSize();
    UI_Width = fitted.x;
    UI_Height = fitted.y;
    stage.bg->GetNode().SetScale(1);
}

} // namespace CoreUI
