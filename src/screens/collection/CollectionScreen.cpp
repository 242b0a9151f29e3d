/*
 * Fills the channel page from the database and leads home from it in two ways. Opened by hand, it
 * waits for the back button. Opened after a win, it takes no touches, and SwitchScreen() counts up
 * the followers and then goes home by itself. Both ways end in GoHome(), whose callback hides the
 * page and any result screen.
 */
#include "screens/collection/CollectionScreen.h"

#include "core/data/DataBaseManager.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/collection/CollectionScroller.h"
#include "stream/results/LiveStreamEndedScreen.h"
#include "stream/results/WinScreen.h"
#include "ui/flow/UIManager.h"

namespace CoreUI {

namespace {

constexpr float FOLLOWER_COUNT_SECONDS = 1;

} // namespace

void CollectionScreen::Show(bool afterWinScreen)
{
    _btnBack->SetNodeActive(!afterWinScreen);
    _btnBack->SetInteractable(true);
    _screenCg->SetTakesTouches(!afterWinScreen);

    Stage::UpdateStreamerAvatar(*_avatarImg);
    _nameTxt->SetText(Db().wardrobe.PlayerName());
    _numberPostsTxt->SetNumber(Db().channel.NumberPosts.Get());
    _numberFollowersTxt->SetNumber(Db().channel.NumberFollowers.Get());
    _newFollowersVfx->SetActive(false);

    // Cleared before the refresh, so that a tile from an earlier visit is not taken for the one
    // that awaits the photo.
    currentPost = nullptr;
    _scroller->Init();
    SetNodeActive(true);
    // The scroll comes before the refresh, which is for visible rows, so the newest post's row has
    // to be in view by then.
    _scroller->ScrollToNewest();
    if (afterWinScreen)
        _scroller->RefreshVisible();
}

void CollectionScreen::SwitchScreen(bool isShowAfterWin)
{
    Channel& channel = Db().channel;
    // Read before AddNumberFollowers() changes the stored count, because the tween needs both
    // ends.
    const int before = channel.NumberFollowers.Get();
    channel.AddNumberFollowers();
    DataBaseManager::UpdateTextTween(*_numberFollowersTxt, before, channel.NumberFollowers.Get(),
                                     FOLLOWER_COUNT_SECONDS);
    _newFollowersVfx->SetActive(true);
    Ui().StartDelayAction(FOLLOWER_COUNT_SECONDS, {this, [=, this] { GoHome(isShowAfterWin); }});
}

void CollectionScreen::Describe(Fields& fields)
{
    fields("btnBack", _btnBack)("screenCg", _screenCg)("avatarImg", _avatarImg)("nameTxt", _nameTxt);
    fields("numberPostsTxt", _numberPostsTxt)("numberFollowersTxt", _numberFollowersTxt);
    fields("newFollowersVfx", _newFollowersVfx)("scroller", _scroller);
}

void CollectionScreen::OnCreate()
{
    _btnBack->clicked.Connect(this, &CollectionScreen::OnClickBtnBack);
}

void CollectionScreen::OnClickBtnBack()
{
    // A second press would start a second transition; Show() makes the button usable again.
    _btnBack->SetInteractable(false);
    GoHome(false);
}

void CollectionScreen::GoHome(bool isShowAfterWin)
{
    const auto hide = [this] {
        SetNodeActive(false);
        if (Ui().winScr)
            Ui().winScr->SetNodeActive(false);
        if (Ui().liveStreamEndedScr)
            Ui().liveStreamEndedScr->SetNodeActive(false);
    };
    Ui().screens.SpawnHomeScreenWithTransition(isShowAfterWin, {this, hide});
}

} // namespace CoreUI
