/*
 * Plays the ringing that the phone's kinds share, as two sequences side by side: waves throbbing
 * on one part and the phone shaking on another. `Ring` returns the shake for the caller to await,
 * and `Silence` breaks everything off and restores the resting pose.
 */
#include "stream/overlay/RingingPhone.h"

#include "engine/content/Fields.h"

namespace CoreUI {

namespace {

constexpr float SHAKE_ANGLE = 10;
constexpr int SHAKES = 4;
constexpr float THROB_SCALE = 1.2f;
constexpr int THROBS = 3;

} // namespace

void RingingPhone::Describe(Fields& fields)
{
    fields("phoneRect", _phoneRect)("vibrateRect", _vibrateRect)("noticeRect", _noticeRect);
    fields("showPhoneDuration", _showPhoneDuration)("shakePhoneDuration", _shakePhoneDuration);
    fields("showNoticeDuration", _showNoticeDuration)("hidePhoneDuration", _hidePhoneDuration);
}

Tween RingingPhone::Ring() const
{
    // Both sequences last 10 beats: the waves 1 + 3 × 3, the shake 1 + 0.5 + 4 × 2 + 0.5. At the
    // default 0.08 s that is 0.8 s.
    const float beat = _shakePhoneDuration;

    Sequence waves(*_vibrateRect);
    waves.Then(_vibrateRect->TweenScale(1, beat, Ease::InOutSine));
    for (int i = 0; i < THROBS; ++i) {
        waves.Then(_vibrateRect->TweenScale(THROB_SCALE, 1.5f * beat, Ease::InOutSine));
        waves.Then(_vibrateRect->TweenScale(1, 1.5f * beat, Ease::InOutSine));
    }
    waves.OnComplete(this, [this] { _vibrateRect->SetScale(0); });

    Sequence shake(*_phoneRect);
    // The first and last swings cover half the angle of the others, so they get half a beat.
    shake.Pause(beat).Then(_phoneRect->TweenRotation(SHAKE_ANGLE, beat / 2, Ease::InOutSine));
    for (int i = 0; i < SHAKES; ++i) {
        shake.Then(_phoneRect->TweenRotation(-SHAKE_ANGLE, beat, Ease::InOutSine));
        shake.Then(_phoneRect->TweenRotation(SHAKE_ANGLE, beat, Ease::InOutSine));
    }
    return shake.Then(_phoneRect->TweenRotation(0, beat / 2, Ease::InOutSine));
}

void RingingPhone::Silence()
{
    // Routines stop before the tweens they wait on, so none goes on to its next step. A killed
    // tween leaves its part halfway, hence the resets below.
    StopRoutines();
    for (const Ref<Node>& part : {_phoneRect, _vibrateRect, _noticeRect})
        part->KillTweens();
    _phoneRect->SetRotation(0);
    _vibrateRect->SetScale(0);
    _noticeRect->SetScale(0);
}

} // namespace CoreUI
