/*
 * Adds the component types of the stream, from its overlay to its result screens, to the registry
 * in a single call. The types are template arguments, so each needs its header included above.
 */
#include "stream/StreamComponents.h"

#include "engine/content/Registry.h"
#include "stream/eating/EatingComponents.h"
#include "stream/overlay/CommentColumn.h"
#include "stream/overlay/CommentInStream.h"
#include "stream/overlay/DiningEndButtons.h"
#include "stream/overlay/Donation.h"
#include "stream/overlay/DonationPopup.h"
#include "stream/overlay/FeedingHint.h"
#include "stream/overlay/MukbangScreen.h"
#include "stream/overlay/OwedMoney.h"
#include "stream/overlay/PhoneNotice.h"
#include "stream/overlay/StreamScreen.h"
#include "stream/overlay/ViewerAvatarInStream.h"
#include "stream/overlay/ViewerAvatarRow.h"
#include "stream/overlay/ViewerDonation.h"
#include "stream/overlay/ViewerDonationGift.h"
#include "stream/results/LiveStreamEndedScreen.h"
#include "stream/results/WinScreen.h"

using namespace CoreUI;

void RegisterStreamComponents()
{
    Registry::Add<StreamScreen, MukbangScreen, DonationPopup, Donation, OwedMoney, FeedingHint, DiningEndButtons>();
    Registry::Add<CommentColumn, CommentInStream, ViewerAvatarRow, ViewerAvatarInStream>();
    Registry::Add<PhoneNotice, ViewerDonation, ViewerDonationGift, ViewerDonationByAds>();
    // Eating components have a list of their own behind this call. `ViewerDonationByAds` and
    // `PhotoPost` have no header named after them here; they come in with the other includes.
    RegisterEatingComponents();
    Registry::Add<WinScreen, LiveStreamEndedScreen, PhotoPost>();
}
