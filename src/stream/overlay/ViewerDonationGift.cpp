/*
 * Runs a gift phone on a timer. The cycle raises it through ShowViewerDonation, OnBadgeIn opens
 * the claim button and starts the time it stays, and OnGone starts the wait for the next showing.
 */
#include "stream/overlay/ViewerDonationGift.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "sdk/MediationManager.h"
#include "ui/flow/UIManager.h"

namespace CoreUI {

void ViewerDonationGift::ShowViewerDonation()
{
    // The active check comes first, so a call on an inactive phone does not mark it as showing.
    if (!IsActive() || std::exchange(_isShowing, true))
        return;
    _cycle.Stop();
    _btnClaimByAds->SetInteractable(false);
    SlideIn();
}

void ViewerDonationGift::Describe(Fields& fields)
{
    DonorPhone::Describe(fields);
    fields("btnClaimByAds", _btnClaimByAds)("existDuration", _existDuration);
}

void ViewerDonationGift::OnCreate()
{
    _btnClaimByAds->clicked.Connect(this, &ViewerDonationGift::OnClickBtnReward);
    _cycle.raise = {this, &ViewerDonationGift::ShowViewerDonation};
    _cycle.lower = {this, [this] { HideViewerDonation(true); }};
}

void ViewerDonationGift::OnFrame()
{
    // While no gift is offered the cycle gets no ticks.
    if (IsOffered())
        _cycle.Tick();
}

bool ViewerDonationGift::IsOffered() const
{
    return Ui().CheckWillShowRewardGiftInGame();
}

void ViewerDonationGift::OnClickBtnReward()
{
    KestovaSDK::MediationManager::ShowRewarded({this, &ViewerDonationGift::OnAdEnded});
}

void ViewerDonationGift::OnAdEnded(bool isRewarded)
{
    if (!isRewarded)
        return;
    // Locks the button and stops the timer, so that the phone is lowered by the end of the money
    // effect and not by a countdown running out under it. An ad without a reward changes neither.
    OnLeaving();
    Ui().rewards.AddMoneyEffect(Amount(), _donationRect, {}, _cycle.lower);
}

void ViewerDonationGift::OnBadgeIn()
{
    _btnClaimByAds->SetInteractable(true);
    _cycle.CountUpTime(_existDuration);
}

void ViewerDonationGift::OnLeaving()
{
    _btnClaimByAds->SetInteractable(false);
    _cycle.Stop();
}

void ViewerDonationGift::OnGone()
{
    _isShowing = false;
    _cycle.CountDownTime();
}

} // namespace CoreUI
