/*
 * Ties the popup to its card: the card slides in once the popup is set up, and on closing it
 * slides out while the content shrinks. The end of the card's slide, not of the shrinking,
 * switches the popup off.
 */
#include "stream/overlay/DonationPopup.h"

#include "engine/content/Fields.h"
#include "stream/overlay/Donation.h"

namespace CoreUI {

// The backdrop stays until the card has slid away; only then does the popup go.
void DonationPopup::ClosePopup(Action act)
{
    _donation->HideDonationAnim({this, &DonationPopup::OnCardHidden});
    content->KillTweens();
    ZoomOutContentRect(std::move(act));
}

void DonationPopup::Describe(Fields& fields)
{
    OvershootPopup::Describe(fields);
    fields("donation", _donation);
}

void DonationPopup::InitUi(const Action& initAct)
{
    // Puts the card back in its hidden place first, so that it doesn't show while the popup is set
    // up.
    _donation->HideDonation();
    OvershootPopup::InitUi(initAct);
    _donation->ShowDonation();
}

void DonationPopup::ZoomOutContentRect(Action act)
{
    BlockCloseButtons();
    content->TweenScale(0, DURATION, Ease::InBack).OnComplete(std::move(act));
}

void DonationPopup::OnCardHidden()
{
    content->KillTweens();
    // The backdrop is optional.
    if (shadowImg)
        FadeShadow(0);
    SetNodeActive(false);
}

} // namespace CoreUI
