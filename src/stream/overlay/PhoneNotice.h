#pragma once

#include "stream/overlay/RingingPhone.h"

namespace CoreUI {

// The phone that pops up before a stream to announce a viewer's request.
// The device vibrates while it rings, and never longer than it shows.
class PhoneNotice : public RingingPhone {
public:
    // The action runs while the phone is shrinking away.
    void RunPhoneNoticeAnim(Action actionOnComplete);
    void HidePhoneNotice();

protected:
    void OnDisable() override { SetVibrating(false); }

private:
    Routine Announce(Action actionOnComplete);
    void SetVibrating(bool vibrating);

    bool _isVibrating = false;
};

} // namespace CoreUI
