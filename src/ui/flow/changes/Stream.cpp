/*
 * Opens the screens of a live stream: the one before it starts, the eating itself and the donation
 * popup. The first two load and then change over in a transition, whose middle step shows the new
 * screen and stops the streamer's wave.
 */
#include "stream/eating/EatingTable.h"
#include "stream/overlay/DonationPopup.h"
#include "stream/overlay/MukbangScreen.h"
#include "stream/overlay/StreamScreen.h"
#include "ui/flow/UIManager.h"
#include "ui/spawner/UISpawner.h"

namespace CoreUI {

namespace {

constexpr float DONATION_POPUP_DELAY = 0.1f;

// Checked again because the popup may have been released during the delay, whose timer belongs to
// the UI manager and not to the popup.
void ShowDonationPopup()
{
    if (Ui().donationPop)
        Ui().donationPop->Show();
}

} // namespace

void ScreenChanges::SpawnStreamScreen(const Action& actionOnStay, const Action& actionOnComplete)
{
    const auto onStay = [actionOnStay] {
        if (Ui().startStreamScr) {
            Ui().startStreamScr->Show();
            Ui().character.StopLoopWaveAnim();
        }
        actionOnStay();
    };
    Spawner().Spawn(Ui().startStreamScr, {this, [=, this] { RunTransition({this, onStay}, actionOnComplete); }});
}

void ScreenChanges::SpawnMukbangScreen(MukbangInMode mode, const Action& action, bool needReleaseAll,
                                       const Action& actionOnComplete)
{
    // If the screen is gone, the mode, the food and the caller's `action` are all skipped.
    // Otherwise the mode is recorded before the screen and the food are set up, so both can
    // already read it.
    const auto onStay = [=] {
        if (!Ui().mukbangScr)
            return;
        Ui().mukbangInMode = mode;
        Ui().mukbangScr->Show(mode);
        Eating().SpawnFoodOnTable();
        Ui().character.StopLoopWaveAnim();
        // Those who release the other screens start the stream themselves, when the flash has ended.
        if (!needReleaseAll)
            Ui().mukbangScr->ShowWhenDoneTransition(mode);
        action();
    };
    const auto onReady = [=, this] { RunTransition({this, onStay}, actionOnComplete); };
    Spawner().Spawn(Ui().mukbangScr, {this, onReady}, {.needReleaseAll = needReleaseAll});
}

void ScreenChanges::SpawnDonationPopup()
{
    Spawner().Spawn(Ui().donationPop, [] { Ui().StartDelayAction(DONATION_POPUP_DELAY, &ShowDonationPopup); });
}

} // namespace CoreUI
