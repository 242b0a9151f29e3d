/*
 * Opens what follows a stream: the win and stream-ended screens, which share one template, and the
 * collection page and popup. The two results go through a transition, while the collection is
 * shown directly when its load is done.
 */
#include "core/data/DataBaseManager.h"
#include "screens/collection/CollectionPopup.h"
#include "screens/collection/CollectionScreen.h"
#include "stream/results/LiveStreamEndedScreen.h"
#include "stream/results/WinScreen.h"
#include "ui/flow/UIManager.h"
#include "ui/spawner/UISpawner.h"

namespace CoreUI {

namespace {

// `screen` must refer to a field that outlives the load, as those of the UI manager do. It is
// captured by reference because the field is filled only by the spawn; a copy taken now would miss
// the loaded screen.
template <typename Screen>
void SpawnResult(Ref<Screen>& screen, const Action& actionOnStay, const Action& actionOnComplete)
{
    // The stream has reached its result, so what a viewer's request paid during it is the player's to keep.
    Db().requests.minusDonatedMoney = 0;

    const auto show = [&screen, actionOnStay] {
        // With the screen gone, `actionOnStay` is skipped too, but the transition still carries
        // `actionOnComplete`.
        if (!screen)
            return;
        screen->Show();
        actionOnStay();
    };
    const auto flash = [show, actionOnComplete] { Ui().screens.RunTransition({&Ui(), show}, actionOnComplete); };
    Spawner().Spawn(screen, {&Ui(), flash});
}

} // namespace

void ScreenChanges::SpawnWinScreen(const Action& actionOnStay, const Action& actionOnComplete)
{
    SpawnResult(Ui().winScr, actionOnStay, actionOnComplete);
}

void ScreenChanges::SpawnLiveStreamEndedScreen(const Action& actionOnStay, const Action& actionOnComplete)
{
    SpawnResult(Ui().liveStreamEndedScr, actionOnStay, actionOnComplete);
}

void ScreenChanges::SpawnCollectionScreen(bool afterWinScreen, bool setAtLastSibling)
{
    const auto show = [=] {
        CollectionScreen& page = *Ui().collectionScr;
        if (setAtLastSibling)
            page.GetNode().MakeLastSibling();
        else
            page.GetNode().MakeFirstSibling();

        // The place among the siblings is set either way, but behind the loading overlay the page
        // stays inactive and `afterWinScreen` goes unused.
        if (Ui().IsLoading())
            page.SetNodeActive(false);
        else
            page.Show(afterWinScreen);
    };
    Spawner().Spawn(Ui().collectionScr, {this, show});
}

void ScreenChanges::SpawnCollectionPopup(int idPhotoShot)
{
    const auto show = [idPhotoShot] {
        Ui().collectionPop->Show();
        Ui().collectionPop->ShowPhotoPost(idPhotoShot);
    };
    Spawner().Spawn(Ui().collectionPop, {this, show});
}

} // namespace CoreUI
