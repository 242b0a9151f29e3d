#pragma once

#include "stream/overlay/DonorPhone.h"
#include "stream/overlay/GiftCycle.h"

class Button;

namespace CoreUI {

// The phone of reward-gift mode: it comes and goes by itself, offering a gift for a rewarded ad.
// Each showing can be claimed once.
class ViewerDonationGift : public DonorPhone {
public:
    // Does nothing while it shows.
    void ShowViewerDonation();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnFrame() override;

    virtual int Amount() const { return GiftCycle::AMOUNT; }
    virtual bool IsOffered() const;

private:
    void OnClickBtnReward();
    void OnAdEnded(bool isRewarded);
    void OnBadgeIn() override;
    void OnLeaving() override;
    void OnGone() override;
    void OnReset() override { _isShowing = false; }

    Ref<Button> _btnClaimByAds;
    float _existDuration = GiftCycle::EXIST_DURATION;

    GiftCycle _cycle;
    bool _isShowing = false;
};

// A smaller gift that keeps coming whether reward gifts are on or off.
class ViewerDonationByAds : public ViewerDonationGift {
private:
    int Amount() const override { return 100; }
    bool IsOffered() const override { return true; }
};

} // namespace CoreUI
