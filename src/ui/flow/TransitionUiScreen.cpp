/*
 * Plays the white flash and the moving effect as tweens that all start together, and calls the
 * caller back twice. The first action runs when the white is full, so the screens can be swapped
 * unseen; the second runs when the effect reaches its end point. If either action fails, the
 * screen changes are told to leave the failed change.
 */
#include "ui/flow/TransitionUiScreen.h"

#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "ui/flow/UIManager.h"

namespace CoreUI {

namespace {

constexpr float EFFECT_SCALE = 1.4f;

} // namespace

void TransitionUiScreen::RunTransition(const Action& actionOnStay, const Action& actionOnComplete)
{
    _whiteImg->KillTweens();
    _whiteImg->SetAlpha(0);
    // The marks get central anchors because their anchored positions are handed to the effect, and
    // such positions are measured from the anchors.
    for (const Ref<Box>& mark : {_startPointRect, _endPointRect})
        UIManager::SetAnchorsWithoutAffectingPosition(*mark, Vec2(0.5f), Vec2(0.5f));
    _vfxRect->KillTweens();
    _vfxRect->SetAnchoredPosition(_startPointRect->AnchoredPosition());
    _vfxRect->SetScale(EFFECT_SCALE);
    SetNodeActive(true);

    // Either may leave the change half done.
    const auto complete = [this, actionOnComplete] {
        // Hidden before the action runs, so that an action which starts another transition isn't
        // switched off again by this one.
        SetNodeActive(false);
        if (!actionOnComplete.TryCall())
            Ui().screens.LeaveFailedChange();
    };
    const auto stay = [actionOnStay] {
        const bool stayed = actionOnStay.TryCall();
        Sounds().PlaySound("Transition_SFX");
        if (!stayed)
            Ui().screens.LeaveFailedChange();
    };
    _vfxRect->TweenAnchoredPosition(_endPointRect->AnchoredPosition(), _moveDuration, _vfxMoveEase)
        .Delay(_delayFadeDuration)
        .Unscaled()
        .OnComplete(this, complete);
    _whiteImg->TweenAlpha(1, _fadeInDuration, Ease::InOutSine).Unscaled().OnComplete(this, stay);
    // The delay counts from the start, not from the end of the fade in: with a fade in of 0.3 and
    // a delay of 0.5, the white stays full for 0.2 seconds.
    _whiteImg->TweenAlpha(0, _fadeOutDuration, Ease::InOutSine).Delay(_delayEndFadeDuration).Unscaled();
}

void TransitionUiScreen::Describe(Fields& fields)
{
    fields("whiteImg", _whiteImg)("vfxRect", _vfxRect)("startPointRect", _startPointRect)("endPointRect",
                                                                                          _endPointRect);
    fields("fadeInDuration", _fadeInDuration)("fadeOutDuration", _fadeOutDuration)("moveDuration", _moveDuration);
    fields("delayFadeDuration", _delayFadeDuration)("delayEndFadeDuration", _delayEndFadeDuration);
    fields("vfxMoveEase", _vfxMoveEase);
}

} // namespace CoreUI
