#pragma once

#include "engine/base/Math.h"
#include "stream/overlay/RingingPhone.h"

class Image;

namespace CoreUI {

// A phone that slides in from the side with a viewer's face on it, rings, and shows a badge with an amount.
// Its kinds differ in how that amount comes to be paid.
class DonorPhone : public RingingPhone {
public:
    // Without the animation it also forgets what it was about to do.
    void HideViewerDonation(bool useAnim);

    void Describe(Fields& fields) override;

protected:
    void SlideIn() { Start(Arrive()); }

    virtual void OnBadgeIn() = 0;
    virtual void OnLeaving() {}
    virtual void OnGone() = 0;
    virtual void OnReset() = 0;

    Ref<Node> _donationRect;

private:
    Routine Arrive();
    Routine Leave();

    Ref<Box> _thisRect;
    Ref<Image> _avatarImg;
    Vec2 _hidePos{0};
    Vec2 _showPos{0};
};

} // namespace CoreUI
