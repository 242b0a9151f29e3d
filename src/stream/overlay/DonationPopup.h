#pragma once

#include "ui/popups/OvershootPopup.h"

namespace CoreUI {

class Donation;

// Reminds the cook of what the viewer asked for.
// It closes with its card: when that has slid away the popup is gone, however far it has shrunk.
class DonationPopup : public OvershootPopup {
public:
    void ClosePopup(Action act = {}) override;

    void Describe(Fields& fields) override;

protected:
    void InitUi(const Action& initAct) override;
    void ZoomOutContentRect(Action act) override;

private:
    void OnCardHidden();

    Ref<Donation> _donation;
};

} // namespace CoreUI
