/*
 * Fills a profile card from the stored data and adapts it to the home, live and mini-mart looks.
 * Show sets the look and the values; on air it also copies the stored number of viewers and starts
 * the blinking point. WalkViewers then changes only that copy, and only while the look is Live, so
 * Show has to come before UpdateContinuouslyNumberViewers. The collection button leaves through a
 * screen transition.
 */
#include "ui/widgets/PlayerProfile.h"

#include "core/data/DataBaseManager.h"
#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "ui/flow/UIManager.h"

namespace CoreUI {

namespace {

constexpr int MAX_VIEWER_STEP = 10;
constexpr float MIN_STEP_SECONDS = 0.25f;
constexpr float MAX_STEP_SECONDS = 0.75f;
// The audience of the very first stream stays within these.
constexpr int MIN_FIRST_VIEWERS = 1000;
constexpr int MAX_FIRST_VIEWERS = 1500;

} // namespace

void PlayerProfile::Show(TypeProfileUi type)
{
    _type = type;
    dayTxt->SetText("LEVEL " + std::to_string(Db().progress.DayOfPlayer.Get()));
    UpdateAvatar();

    // The mini-mart counts as on air: it gets the live colour, the bar and the viewers, but
    // neither the day's progress nor a wandering number.
    const bool isOnAir = type != TypeProfileUi::Home;
    baseFrame->SetColor(isOnAir ? inLiveColor : inHomeColor);
    dayProgress->SetActive(type != TypeProfileUi::MiniMart);
    dayProgressSlider->KillTweens();
    dayProgressSlider->TweenValue(Db().progress.GetDayProgressValuePercent(), timeAnimProgress);
    liveBar->SetActive(isOnAir);
    if (isOnAir) {
        // Each Show on air starts again from the stored number and drops whatever WalkViewers had
        // added.
        _curNumberViewers = Db().channel.NumberViewers();
        numberViewerTxt->SetNumber(_curNumberViewers);
        BlinkLivePoint();
    }

    // The collection leads back to home, so it is only offered from there.
    BlockBtnCollection(!Ui().homeScr);
}

void PlayerProfile::UpdateAvatar() const
{
    Stage::UpdateStreamerAvatar(*avatarImg);
}

void PlayerProfile::BlockBtnCollection(bool isBlocked) const
{
    btnCollection->SetEnabled(!isBlocked);
}

void PlayerProfile::UpdateContinuouslyNumberViewers()
{
    Start(WalkViewers());
}

void PlayerProfile::StopUpdateNumberViewers()
{
    StopRoutines();
}

void PlayerProfile::Describe(Fields& fields)
{
    fields("baseFrame", baseFrame)("avatarImg", avatarImg)("dayTxt", dayTxt)("btnCollection", btnCollection);
    fields("dayProgress", dayProgress)("dayProgressSlider", dayProgressSlider)("timeAnimProgress", timeAnimProgress);
    fields("liveBar", liveBar)("livePoint", livePoint)("numberViewerTxt", numberViewerTxt);
    fields("timeFlicker", timeFlicker)("timeDelayEachFlicker", timeDelayEachFlicker);
    fields("inHomeColor", inHomeColor)("inLiveColor", inLiveColor);
}

void PlayerProfile::OnCreate()
{
    btnCollection->clicked.Connect(this, &PlayerProfile::OnClickBtnCollection);
}

void PlayerProfile::OnDisable()
{
    if (livePoint)
        livePoint->KillTweens();
}

void PlayerProfile::OnClickBtnCollection()
{
    const auto onStay = [this] {
        // Listeners hear of the departure before the collection is requested.
        leftForCollection.Emit();
        Ui().screens.SpawnCollectionScreen(false, true);
    };
    Ui().screens.RunTransition({this, onStay});
}

void PlayerProfile::BlinkLivePoint() const
{
    // Show may come again during a blink. The old sequence is ended, so that two do not work on
    // the same alpha, and the new one starts from invisible.
    livePoint->KillTweens();
    livePoint->SetAlpha(0);
    Sequence blink(*livePoint);
    blink.Then(livePoint->TweenAlpha(1, timeFlicker, Ease::InOutSine)).Pause(timeDelayEachFlicker).Yoyo();
}

Routine PlayerProfile::WalkViewers()
{
    // The look is read again after each pause, so a Show with another type ends the walk without a
    // call to StopUpdateNumberViewers.
    while (_type == TypeProfileUi::Live) {
        // The upper end is exclusive, so the step lies between -10 and 10, and 0 is possible.
        const int step = Random::Int(-MAX_VIEWER_STEP, MAX_VIEWER_STEP + 1);
        const int next = _curNumberViewers + step;
        const bool isFirstStream = Db().progress.CurrentPlayMainGpTimes.Get() == 1;
        // On the first stream, a step that would leave the range is taken the other way: 1495 + 8
        // is 1503, so the number becomes 1495 - 8, or 1487. On other streams only the floor of 0
        // holds.
        const bool turnsBack = isFirstStream && (next < MIN_FIRST_VIEWERS || next > MAX_FIRST_VIEWERS);
        _curNumberViewers = std::max(0, turnsBack ? _curNumberViewers - step : next);
        numberViewerTxt->SetNumber(_curNumberViewers);
        co_await Wait::Seconds(Random::Float(MIN_STEP_SECONDS, MAX_STEP_SECONDS));
    }
}

} // namespace CoreUI
