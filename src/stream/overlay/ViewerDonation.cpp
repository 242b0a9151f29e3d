/*
 * Plays donations one at a time. A call adds to the money owed at once, while its showing waits in
 * _showTimes until OnGone frees the phone for the next.
 */
#include "stream/overlay/ViewerDonation.h"

#include "engine/scene/Node.h"
#include "stream/overlay/OwedMoney.h"

namespace CoreUI {

namespace {

constexpr float PAY_DELAY = 0.25f;

} // namespace

void ViewerDonation::ShowViewerDonation()
{
    // This comes before the active check, so a donation made while the phone is inactive is still
    // owed, though never shown.
    _owed->Add(AMOUNT);
    if (!IsActive())
        return;
    ++_showTimes;
    ShowNext();
}

void ViewerDonation::OnCreate()
{
    _owed = GetNode().Add<OwedMoney>();
}

void ViewerDonation::ShowNext()
{
    if (_isShowing || _showTimes == 0)
        return;
    --_showTimes;
    _isShowing = true;
    SlideIn();
}

void ViewerDonation::OnBadgeIn()
{
    const Action leave{this, [this] { HideViewerDonation(true); }};
    After(PAY_DELAY, {this, [this, leave] { _owed->PayWithCoins(AMOUNT, *_donationRect, leave); }});
}

void ViewerDonation::OnGone()
{
    _isShowing = false;
    ShowNext();
}

void ViewerDonation::OnReset()
{
    _showTimes = 0;
    _isShowing = false;
    // Disabling the phone also ends here; the check covers a reset before OnCreate.
    if (_owed)
        _owed->Settle();
}

} // namespace CoreUI
