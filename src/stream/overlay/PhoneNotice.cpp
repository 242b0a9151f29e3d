/*
 * Plays the request notice as one routine: the phone pops up, rings while the device vibrates,
 * swells as the notice opens, then shrinks and hands over. The vibration is tracked in a flag, so
 * hiding or disabling can end it wherever the routine was cut off.
 */
#include "stream/overlay/PhoneNotice.h"

#include "engine/scene/Node.h"
#include "ui/flow/UIManager.h"

namespace CoreUI {

namespace {

constexpr float CALL_DELAY = 1;
constexpr float SWELL_SCALE = 1.2f;
constexpr float HAND_OVER_DELAY = 0.15f;

} // namespace

void PhoneNotice::RunPhoneNoticeAnim(Action actionOnComplete)
{
    Start(Announce(std::move(actionOnComplete)));
}

void PhoneNotice::HidePhoneNotice()
{
    Silence();
    SetVibrating(false);
    // `Silence` resets the rotation, waves and notice but not the phone's own size.
    _phoneRect->SetScale(0);
}

Routine PhoneNotice::Announce(Action actionOnComplete)
{
    co_await _phoneRect->TweenScale(1, _showPhoneDuration, Ease::OutBack).Delay(CALL_DELAY);
    SetVibrating(true);
    co_await Ring();
    SetVibrating(false);

    _noticeRect->TweenScale(1, _showNoticeDuration, Ease::InOutSine);
    co_await _phoneRect->TweenScale(SWELL_SCALE, _showNoticeDuration, Ease::InOutSine);
    _phoneRect->TweenScale(0, _hidePhoneDuration, Ease::InOutSine);
    // The shrinking is not awaited: by default it takes 0.25 s, and the action runs after 0.15 s
    // of it.
    co_await Wait::Seconds(HAND_OVER_DELAY);
    actionOnComplete();
}

void PhoneNotice::SetVibrating(bool vibrating)
{
    // The new state is stored first, so a repeated request does nothing and the loop is started or
    // stopped only on a change.
    if (std::exchange(_isVibrating, vibrating) == vibrating || !UIManager::Instance())
        return;
    if (vibrating)
        Ui().VibrateLoop();
    else
        Ui().StopVibrateLoop();
}

} // namespace CoreUI
