/*
 * Runs the end of a stream from counting the play to leaving the screen. Show records the play and
 * fills in the card, the amounts and the locked buttons; ShowWhenDoneTransition then starts the
 * counters and slides the buttons apart. Either button leads to ClaimMoney, which pays once and
 * starts the photo's flight when the money effect is done. The flight ends in
 * HandOverToCollection, which goes on to the collection or home.
 */
#include "stream/results/ResultScreen.h"

#include "core/data/DataBaseManager.h"
#include "engine/content/Fields.h"
#include "engine/scene/Box.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "screens/collection/CollectionScreen.h"
#include "screens/collection/PostInCollection.h"
#include "sdk/MediationManager.h"
#include "ui/flow/UIManager.h"
#include "ui/widgets/MoneyUIController.h"

namespace CoreUI {

namespace {

constexpr int AD_MULTIPLE = 6;
constexpr int AD_MULTIPLE_WITH_GIFTS = 5;

// The two claim buttons start as one and slide apart.
constexpr float CLAIM_START_Y = -140;
constexpr float AD_CLAIM_Y = -40;
constexpr float NORMAL_CLAIM_Y = -240;
constexpr float SLIDE_SECONDS = 0.35f;

constexpr float FADED_ALPHA = 0.01f;
constexpr float LANDED_PHOTO_SCALE = 0.5f;

// Null when there is no collection screen or it has no current post, so callers have to check.
Ref<PostInCollection> WaitingTile()
{
    return Ui().collectionScr ? Ui().collectionScr->currentPost : nullptr;
}

} // namespace

void ResultScreen::Show()
{
    // Kept for the whole showing, so the label and the payout use the same factor. A default of
    // 200 pays 1200 through the ad, or 1000 while reward gifts are on.
    _multi = Ui().CheckWillShowRewardGiftInGame() ? AD_MULTIPLE_WITH_GIFTS : AD_MULTIPLE;
    // Has to come before the card is shown, which takes the newest post number and, for a win, the
    // new viewer count from the channel. With 4 posts so far, this one is stored and shown as 5.
    CountPlay();
    OnPlayCounted();

    _money->Show();
    _photoPost->Show(_form, 0);
    _adsMoneyTxt->SetNumber(_moneyClaimedDefault * _multi);
    _normalMoneyTxt->SetNumber(_moneyClaimedDefault);
    _multiTxt->SetText("x" + std::to_string(_multi));
    for (const Ref<Button>& button : {_btnClaimMoneyByAds, _btnClaimMoneyNormal}) {
        button->SetInteractable(false);
        button->GetBox().SetAnchoredPosition({0, CLAIM_START_Y});
    }

    SetNodeActive(true);
    Ui().screens.SpawnCollectionScreen(true, false);
}

void ResultScreen::ShowWhenDoneTransition()
{
    _photoPost->ShowWhenDoneTransition();
    ShowBtnClaimMoneyByAds();
    ShowBtnClaimMoney();
}

void ResultScreen::Describe(Fields& fields)
{
    fields("screenCg", _screenCg)("money", _money)("photoPost", _photoPost);
    fields("btnClaimMoneyByAds", _btnClaimMoneyByAds)("btnClaimMoneyNormal", _btnClaimMoneyNormal);
    fields("adsMoneyTxt", _adsMoneyTxt)("normalMoneyTxt", _normalMoneyTxt)("multiTxt", _multiTxt);
    fields("moneyIconInBtnAds", _moneyIconInBtnAds)("moneyIconInBtnNormal", _moneyIconInBtnNormal);
    fields("moneyClaimedDefault", _moneyClaimedDefault)("timeFadeScreen", _timeFadeScreen);
}

void ResultScreen::OnCreate()
{
    _btnClaimMoneyByAds->clicked.Connect(this, &ResultScreen::OnClickBtnClaimMoneyByAds);
    _btnClaimMoneyNormal->clicked.Connect(this, &ResultScreen::OnClickBtnClaimMoney);
}

void ResultScreen::CountPlay()
{
    // Read before the counter goes up, so both events carry the number of the play just finished
    // and not of the next.
    const int level = Db().progress.CurrentPlayAllModesTimes.Get();
    Ui().events.PushWinLevelEvent(level);
    Ui().events.PushCompletedLevelAttribution(level);
    Db().progress.CurrentPlayAllModesTimes.Add(1);
    Db().channel.NumberPosts.Add(1);
    Db().channel.SetNewNumberViewers();
}

void ResultScreen::ShowBtnClaimMoneyByAds()
{
    SlideIn(*_btnClaimMoneyByAds, AD_CLAIM_Y);
}

void ResultScreen::ShowBtnClaimMoney()
{
    SlideIn(*_btnClaimMoneyNormal, NORMAL_CLAIM_Y);
}

void ResultScreen::SlideIn(Button& button, float y)
{
    button.SetInteractable(false);
    button.GetBox().KillTweens();
    // The button opens only once it has arrived, so it cannot be pressed while the two still
    // overlap.
    button.GetBox().TweenAnchoredPosition({0, y}, SLIDE_SECONDS, Ease::InOutSine).OnComplete(&button, [&button] {
        button.SetInteractable(true);
    });
}

void ResultScreen::OnClickBtnClaimMoney()
{
    ClaimMoney(_moneyClaimedDefault, _moneyIconInBtnNormal);
}

void ResultScreen::OnClickBtnClaimMoneyByAds()
{
    const auto onAnswer = [this](bool isRewarded) {
        // An ad that ends without a reward claims nothing, and the normal claim stays open.
        if (isRewarded)
            ClaimMoney(_moneyClaimedDefault * _multi, _moneyIconInBtnAds);
    };
    KestovaSDK::MediationManager::ShowRewarded({this, onAnswer});
}

void ResultScreen::ClaimMoney(int value, const Ref<Node>& moneyIconTf)
{
    // An ad answers in its own time, which the buttons cannot guard against.
    if (std::exchange(_isClaimed, true))
        return;
    _screenCg->SetInteractable(false);
    Ui().rewards.AddMoneyEffect(value, moneyIconTf, {}, {this, &ResultScreen::SwitchScreen});
}

Routine ResultScreen::MovePhotoToTargetPosition()
{
    _screenCg->SetTakesTouches(false);
    _screenCg->TweenAlpha(FADED_ALPHA, _timeFadeScreen, Ease::InOutSine);

    // Out of the fading group, so that it stays solid all the way.
    Node& photo = *_photoPost->animationPhotoObj;
    photo.SetParent(&GetNode(), Keep::World);
    const Ref<PostInCollection> tile = WaitingTile();
    photo.TweenRotation(0, _timeFadeScreen, Ease::InOutSine);
    // With no tile waiting, the photo shrinks to nothing where it is.
    photo.TweenScale(tile ? LANDED_PHOTO_SCALE : 0, _timeFadeScreen, Ease::InOutSine);
    const Vec2 target = tile ? tile->GetPhotoPos() : photo.WorldPosition();
    // Waiting for this tween alone is enough, since the fade, turn and scaling run for the same
    // time.
    co_await photo.TweenWorldPosition(target, _timeFadeScreen, Ease::InOutSine);

    // The flying photo goes before the tile appears in its place, so the two do not show together.
    photo.SetActive(false);
    _screenCg->SetNodeActive(false);
    HandOverToCollection();
}

void ResultScreen::HandOverToCollection()
{
    const bool isShowAfterWin = _form == PhotoPostInUi::Win;
    if (const Ref<PostInCollection> tile = WaitingTile())
        tile->Appear();
    if (Ui().collectionScr) {
        Ui().collectionScr->SwitchScreen(isShowAfterWin);
    } else {
        // With no collection to pass through, the followers are added here and home is opened
        // directly.
        Db().channel.AddNumberFollowers();
        Ui().screens.SpawnHomeScreenWithTransition(isShowAfterWin);
    }
}

} // namespace CoreUI
