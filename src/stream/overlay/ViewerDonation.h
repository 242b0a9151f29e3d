#pragma once

#include "stream/overlay/DonorPhone.h"

namespace CoreUI {

class OwedMoney;

// The phone of the main play, which rings and pays for every finished food.
// Donations that arrive while one shows take their turns after it.
class ViewerDonation : public DonorPhone {
public:
    static constexpr int AMOUNT = 100;

    // Each call is one donation.
    void ShowViewerDonation();

protected:
    void OnCreate() override;
    void OnDisable() override { OnReset(); }

private:
    void ShowNext();
    void OnBadgeIn() override;
    void OnGone() override;
    void OnReset() override;

    Ref<OwedMoney> _owed;
    int _showTimes = 0;
    bool _isShowing = false;
};

} // namespace CoreUI
