/*
 * Plays a donor's phone as two routines, one to arrive and one to leave, and calls the hooks of
 * the derived kinds along the way. `HideViewerDonation` stops whichever is running before it
 * starts the other or resets the phone at once.
 */
#include "stream/overlay/DonorPhone.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "ui/flow/Stage.h"

namespace CoreUI {

void DonorPhone::HideViewerDonation(bool useAnim)
{
    StopRoutines();
    _thisRect->KillTweens();
    _donationRect->KillTweens();
    OnLeaving();
    if (useAnim) {
        // An inactive phone starts no routine, so `OnGone` isn't called for it.
        if (IsActive())
            Start(Leave());
        return;
    }
    Silence();
    _thisRect->SetAnchoredPosition(_hidePos);
    _donationRect->SetScale(0);
    OnReset();
}

void DonorPhone::Describe(Fields& fields)
{
    RingingPhone::Describe(fields);
    fields("thisRect", _thisRect)("donationRect", _donationRect)("avatarImg", _avatarImg);
    fields("hidePos", _hidePos)("showPos", _showPos);
}

Routine DonorPhone::Arrive()
{
    Stage::UpdateRandomViewerAvatar(*_avatarImg);
    // Not awaited, so the phone already rings while it slides in.
    _thisRect->TweenAnchoredPosition(_showPos, _showPhoneDuration, Ease::OutBack);
    co_await Ring();
    _noticeRect->TweenScale(1, _showNoticeDuration, Ease::OutBack);
    co_await _donationRect->TweenScale(1, _showNoticeDuration, Ease::OutBack);
    OnBadgeIn();
}

Routine DonorPhone::Leave()
{
    co_await _donationRect->TweenScale(0, _showNoticeDuration, Ease::InBack);
    co_await _thisRect->TweenAnchoredPosition(_hidePos, _hidePhoneDuration, Ease::InOutSine);
    // Reset without a tween, as the phone has reached its hidden place by now.
    _noticeRect->SetScale(0);
    OnGone();
}

} // namespace CoreUI
