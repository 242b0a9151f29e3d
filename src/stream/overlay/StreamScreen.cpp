/*
 * Prepares and plays the scene that leads into a main play. `Show` resets the screen and loads the
 * dish and request; `Transition` starts the comment routine, which sets off a chain of callbacks:
 * the phone notice opens the donation, the donation unlocks Go, and Go fades the screen and spawns
 * the gameplay. With reward gifts on, `_gift` runs beside that chain, and each slide of the
 * comment column starts the clock for the next phase when it completes.
 */
#include "stream/overlay/StreamScreen.h"

#include "core/data/DataBaseManager.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "stream/overlay/CommentColumn.h"
#include "stream/overlay/CommentInStream.h"
#include "stream/overlay/Donation.h"
#include "stream/overlay/PhoneNotice.h"
#include "ui/flow/UIManager.h"
#include "ui/guides/TapGuide.h"
#include "ui/widgets/PlayerProfile.h"

namespace CoreUI {

namespace {

constexpr float GREETING_TIME = 1;
constexpr float COMMENT_REST = 0.5f;
constexpr int COMMENTS_SHOWN = 3;
constexpr int COMMENTS_SHOWN_WITH_GIFT = 2;
constexpr Vec2 RAISED_CHAT_POS{0, 683};

constexpr float GO_PULSE_DELAY = 0.5f;
constexpr float GO_PULSE_SCALE = 1.12f;
constexpr float GO_PULSE_TIME = 0.35f;
constexpr Vec2 TAP_GUIDE_OFFSET{113, 0};

constexpr float GIFT_MOVE_TIME = 0.3f;
constexpr float CLAIMED_GIFT_STAY_TIME = 1;

} // namespace

void StreamScreen::Show()
{
    // A scene may still be running from an earlier showing, so its routines, gift clock and panels
    // are cleared before new data goes in.
    Hide();
    DayProgress& progress = Db().progress;
    progress.numberTimesMakeFoodComplete = 0;
    // Must come before `SetupLockBtnGo`, which reads the dish's name for the icons. The list needs
    // at least one entry.
    Ui().gameplayData = LoadGameplayData(progress.listGpNameInThisPlayTime.at(0));
    Db().requests.SetNewDonatedMoney();
    Db().requests.RandomOptionToRequest();
    SetupLockBtnGo(true, true);
    SetNodeActive(true);
    _playerProfile->Show(TypeProfileUi::Home);
}

void StreamScreen::Transition()
{
    // The screen may have been hidden while the flash was still covering it; then no scene starts.
    if (!IsActive())
        return;
    Ui().character.CharacterPlayWaveAnim();
    Ui().character.LoopHeadPatAnim();
    _comments->ShowStreamerComment();
    Start(ShowViewerComments());
}

void StreamScreen::Hide()
{
    // Puts the scene back to its beginning but leaves the node itself active. The food icons are
    // not refreshed here; `Show` does that once the new dish is loaded.
    StopRoutines();
    _gift.Stop();
    _comments->Clear();
    _commentDonateMoneyByAds->SetNodeActive(false);
    _phoneNotice->HidePhoneNotice();
    _donation->HideDonation();
    _tapGuide->Hide(true);
    SetupLockBtnGo(false, true);
}

void StreamScreen::Describe(Fields& fields)
{
    fields("playerProfile", _playerProfile)("phoneNotice", _phoneNotice)("donation", _donation)("tapGuide", _tapGuide);
    fields("btnGoLocked", _btnGoLocked)("foodIconLocked", _foodIconLocked);
    fields("btnGoUnlocked", _btnGoUnlocked)("foodIconUnlocked", _foodIconUnlocked);
    fields("comments", _comments)("commentDonateMoneyByAds", _commentDonateMoneyByAds);
    fields("maxNumberOfComments", _maxNumberOfComments)("timeDelayShowNextComment", _timeDelayShowNextComment);
    fields("timeAnimFadeBtnGo", _timeAnimFadeBtnGo)("timeAnimHideUiStartStream", _timeAnimHideUiStartStream);
}

void StreamScreen::OnCreate()
{
    _btnGoUnlocked->clicked.Connect(this, &StreamScreen::OnClickBtnGo);
    _commentDonateMoneyByAds->giftClaimed.Connect(this, &StreamScreen::OnClickClaimDonationByAds);
    _playerProfile->leftForCollection.Connect(this, [this] { SetNodeActive(false); });
    // Both actions have to be set before the clock first runs, because `GiftCycle` takes its due
    // action from them when a phase begins.
    _gift.raise = {this, &StreamScreen::ShowDonationAds};
    _gift.lower = {this, &StreamScreen::HideDonationAds};
}

void StreamScreen::OnFrame()
{
    // With reward gifts off the clock stands still rather than resetting, so a phase would resume
    // where it stopped.
    if (Ui().CheckWillShowRewardGiftInGame())
        _gift.Tick();
}

void StreamScreen::OnDisable()
{
    // `UIManager` can already be gone when the node is disabled, and `Ui()` needs it.
    if (UIManager::Instance())
        Ui().character.StopLoopHeadPatAnim();
}

Routine StreamScreen::ShowViewerComments()
{
    co_await Wait::Seconds(GREETING_TIME);
    // Read once after the greeting, so the line limit and the loop's end stay consistent for the
    // whole scene even if the setting changes.
    const bool withGift = Ui().CheckWillShowRewardGiftInGame();
    // Not awaited: the phone rings while the viewers go on commenting.
    _phoneNotice->RunPhoneNoticeAnim({this, &StreamScreen::ShowRequest});
    if (withGift)
        ShowDonationAdsFirstTime();

    // The greeting counts as the first comment.
    for (int count = 1; withGift || count < _maxNumberOfComments; ++count) {
        // The gift occupies a line of its own, so the chat keeps one fewer beside it. Without a
        // gift the default maximum of 7 adds six viewer lines, counts 1 to 6; with one the loop
        // runs until the routine is stopped.
        _comments->MakeRoom(withGift ? COMMENTS_SHOWN_WITH_GIFT : COMMENTS_SHOWN);
        co_await Wait::Seconds(_timeDelayShowNextComment * CHAT_PACE);
        _comments->AddViewerComment();
        co_await Wait::Seconds(COMMENT_REST);
    }
}

void StreamScreen::ShowRequest()
{
    _donation->ShowDonation({this, [this] {
                                 SetupLockBtnGo(false, false);
                                 // Moves the column's parent, not the column, whose own position
                                 // belongs to `LiftComments`. The two moves can then overlap
                                 // without overwriting each other.
                                 Box& chat = *_comments->GetBox().ParentBox();
                                 chat.KillTweens();
                                 chat.TweenAnchoredPosition(RAISED_CHAT_POS, _timeAnimFadeBtnGo, Ease::InOutSine);
                             }});
}

void StreamScreen::SetupLockBtnGo(bool isUpdateIcon, bool isLock)
{
    if (isUpdateIcon)
        UpdateFoodIcons();
    if (!isLock) {
        // Unlocking goes through a routine because Go has to finish growing before it can be used.
        Start(OpenBtnGo());
        return;
    }
    _btnGoLocked->SetNodeActive(false);
    _btnGoUnlocked->SetNodeActive(false);
}

void StreamScreen::UpdateFoodIcons() const
{
    const auto update = [](Image& icon, TypeUnlock look) {
        icon.SetSprite(Stage::ChangeFoodIconByType(Ui().gameplayData->gameplayName, look));
        // The size follows the sprite, so it is set after the new one is in place.
        icon.SetNativeSize();
    };
    update(*_foodIconLocked, TypeUnlock::Locked);
    update(*_foodIconUnlocked, TypeUnlock::Unlocked);
}

Routine StreamScreen::OpenBtnGo()
{
    Node& go = _btnGoUnlocked->GetNode();
    // A click while the button is still growing would start the play too early, so it takes none
    // until the tween has ended.
    _btnGoUnlocked->SetInteractable(false);
    go.SetScale(0);
    go.SetActive(true);
    co_await go.TweenScale(1, _timeAnimFadeBtnGo, Ease::InOutSine);

    _btnGoUnlocked->SetInteractable(true);
    // Started only after the growth, as both tweens drive the same scale.
    LoopScaleBtnGo();
    if (CheckIsShowTutInBtnGo())
        ShowTutInBtnGo();
}

void StreamScreen::LoopScaleBtnGo() const
{
    // Swings between 1 and 1.12 until `HideBtnGoAndCommentsAnim` kills the button's tweens.
    _btnGoUnlocked->GetNode().TweenScale(GO_PULSE_SCALE, GO_PULSE_TIME, Ease::InOutSine).Delay(GO_PULSE_DELAY).Yoyo();
}

bool StreamScreen::CheckIsShowTutInBtnGo()
{
    // The bound is inclusive: a count equal to the constant still gets the hand.
    return Db().progress.CurrentPlayMainGpTimes.Get() <= CONFIG::NUMBER_GAME_PLAY_SHOW_TUT_IN_BTN_GO;
}

void StreamScreen::ShowTutInBtnGo() const
{
    ShowTapGuide(_btnGoUnlocked->GetBox(), TAP_GUIDE_OFFSET);
}

void StreamScreen::ShowTapGuide(const Box& targetRect, Vec2 offset) const
{
    Box& hand = _tapGuide->GetBox();
    // The hand shares the target's parent and anchors, so anchored positions mean the same for
    // both. A target at (0, 200) with an offset of (113, 0) puts the hand at (113, 200).
    hand.SetParent(targetRect.Parent(), Keep::Local);
    hand.SetAnchors(targetRect.AnchorMin(), targetRect.AnchorMax());
    _tapGuide->ShowByAnchorPos(targetRect.AnchoredPosition() + offset);
}

void StreamScreen::OnClickBtnGo()
{
    Ui().character.StopLoopHeadPatAnim();
    HideBtnGoAndCommentsAnim([] { Ui().screens.SpawnGameplay(); });
}

void StreamScreen::HideBtnGoAndCommentsAnim(Action actionOnComplete)
{
    _tapGuide->Hide(false);
    _btnGoUnlocked->SetInteractable(false);
    // Ends the pulse, so the button keeps a steady size while it fades.
    _btnGoUnlocked->GetNode().KillTweens();
    // Nothing else may start a screen change or an ad now.
    GetNode().Get<CanvasGroup>()->SetInteractable(false);

    const auto fade = [this](const Component& part) {
        return part.GetNode().Get<CanvasGroup>()->TweenAlpha(0, _timeAnimHideUiStartStream, Ease::InOutSine);
    };
    fade(*_btnGoUnlocked);
    // Both fades take the same time, so one completion is enough to know that the button and the
    // comments are gone.
    fade(*_comments).OnComplete(std::move(actionOnComplete));
}

void StreamScreen::ShowDonationAdsFirstTime()
{
    _gift.Stop();
    ShowDonationAds();
}

void StreamScreen::ShowDonationAds()
{
    _commentDonateMoneyByAds->SetNodeActive(true);
    _commentDonateMoneyByAds->ShowComment(TypeCommentOwner::DonateViewerAds, Stage::RandomViewerAvatar(), "", 0, true);
    // The clock starts when the slide is done, so the 0.3 s move does not eat into the gift's time
    // on screen.
    LiftComments(CommentColumn::LINE_HEIGHT).OnComplete(this, [this] { _gift.CountUpTime(); });
}

void StreamScreen::HideDonationAds()
{
    _commentDonateMoneyByAds->HideComment();
    // The interval until the next gift likewise counts from the moment the column is back down.
    LiftComments(0).OnComplete(this, [this] { _gift.CountDownTime(); });
}

void StreamScreen::OnClickClaimDonationByAds()
{
    // The clock is stopped first, or it could lower the gift during the one-second stay. The
    // delayed `lower` then starts the down interval as usual, so the cycle goes on.
    _gift.Stop();
    After(CLAIMED_GIFT_STAY_TIME, _gift.lower);
}

Tween StreamScreen::LiftComments(float height) const
{
    Box& column = _comments->GetBox();
    // A move still under way is dropped, so two tweens never pull at the column. The height is
    // absolute: 0 brings it back to rest from anywhere.
    column.KillTweens();
    return column.TweenAnchoredPosition({0, height}, GIFT_MOVE_TIME, Ease::InOutSine);
}

} // namespace CoreUI
