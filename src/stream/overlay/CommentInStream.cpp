/*
 * Plays one line of the chat in a cell that is used again and again. `ShowComment` clears what the
 * last use left, dresses the cell for its kind of owner, then pops one of three bubbles while the
 * portrait slides in. A donation is booked as owed at once and paid when its bubble is in. The
 * offer of a gift can be tapped from that moment, and a rewarded ad then leads to the money and to
 * `giftClaimed`.
 */
#include "stream/overlay/CommentInStream.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "sdk/MediationManager.h"
#include "stream/overlay/AudienceData.h"
#include "stream/overlay/GiftCycle.h"
#include "stream/overlay/OwedMoney.h"
#include "ui/flow/UIManager.h"

namespace CoreUI {

namespace {

constexpr Vec2 SETUP_COMMENT_POS{117.6f, 0};
constexpr Vec2 SETUP_AVATAR_POS{0, -100};
constexpr float BUBBLE_START_SCALE = 0.5f;
constexpr const char* STREAM_TEXT = "My stream has started. Welcome!";

// An amount of 50 reads "50 DONATED" in the main game and "Has donated you 50" in the other modes.
std::string DonationText(int donatedMoney)
{
    const std::string amount = std::to_string(donatedMoney);
    return Ui().mukbangInMode == MukbangInMode::MainGamePlay ? amount + " DONATED" : "Has donated you " + amount;
}

} // namespace

void CommentInStream::ShowComment(TypeCommentOwner type, Asset<Sprite> viewerAvaSprite, std::string message,
                                  int donatedMoney, bool showInBottom, Action actionOnComplete)
{
    _commentInfo = {type, std::move(viewerAvaSprite), std::move(message)};
    // A fade or move left from the last use would otherwise go on and work against the values set
    // here.
    _commentCg->KillTweens();
    _commentCg->SetAlpha(1);
    _commentCg->GetBox().KillTweens();
    _commentCg->GetBox().SetAnchoredPosition(SETUP_COMMENT_POS);
    // Reset along with the position, or the next move would add to the distance of the last use.
    _restY = SETUP_COMMENT_POS.y;

    Dress(donatedMoney);
    // `ActivateBubble` runs first, as the argument; it kills the bubble's tweens, so it must not
    // come after the pop has started.
    const Tween pop = PopBubble(ActivateBubble());
    SlideAvatar(showInBottom);

    if (type == TypeCommentOwner::DonateViewer) {
        _owed->Add(donatedMoney);
        pop.OnComplete(this, [this, donatedMoney, actionOnComplete = std::move(actionOnComplete)] {
            _owed->PayWithCoins(donatedMoney, _bubbleDonateCg->GetNode());
            actionOnComplete();
        });
    } else if (type == TypeCommentOwner::DonateViewerAds) {
        // Off while the bubble pops. Turning it on afterwards also undoes what `HideComment` or a
        // claimed gift did to the button in an earlier use.
        _btnClaimByAds->SetInteractable(false);
        pop.OnComplete(this, [this, actionOnComplete = std::move(actionOnComplete)] {
            _btnClaimByAds->SetInteractable(true);
            actionOnComplete();
        });
    }
}

void CommentInStream::MoveUpComment(float distance, Action action)
{
    // Aims from the end of the last move, not from the current position. With two moves of 120,
    // the second aims at 240 even if it starts when the line has only reached 60; counted from
    // there it would stop at 180.
    _restY += distance;
    _commentCg->GetBox().TweenAnchoredY(_restY, _timeAnimMoveUp, Ease::InOutSine).OnComplete(std::move(action));
}

void CommentInStream::HideComment(Action action)
{
    // A faded button would still take a tap.
    _btnClaimByAds->SetInteractable(false);
    _commentCg->TweenAlpha(0, _timeAnimFade, Ease::InOutSine).OnComplete(std::move(action));
}

void CommentInStream::AutoHideComment(float duration, Action action)
{
    // The wait comes before the fade, so `action` runs after `duration` plus the fade time.
    After(duration, {this, [this, action = std::move(action)] { HideComment(action); }});
}

void CommentInStream::Describe(Fields& fields)
{
    fields("commentCg", _commentCg)("avatarCg", _avatarCg)("avatarFrame", _avatarFrame)("avatar", _avatar);
    fields("bubbleCg", _bubbleCg)("bubbleDonateCg", _bubbleDonateCg)("bubbleDonateByAdsCg", _bubbleDonateByAdsCg);
    fields("bubble", _bubble)("messageTxt", _messageTxt)("donatedTxt", _donatedTxt);
    fields("btnClaimByAds", _btnClaimByAds)("moneyTf", _moneyTf);
    fields("streamerAvaFrameColor", _streamerAvaFrameColor)("followerAvaFrameColor", _followerAvaFrameColor);
    fields("streamerBubbleSpr", _streamerBubbleSpr)("followerBubbleSpr", _followerBubbleSpr);
    fields("streamerTxtColor", _streamerTxtColor)("followerTxtColor", _followerTxtColor);
    fields("timeAnimAvatarFade", _timeAnimAvatarFade)("timeAnimBubbleFade", _timeAnimBubbleFade);
    fields("timeAnimFade", _timeAnimFade)("timeAnimMoveUp", _timeAnimMoveUp);
}

void CommentInStream::OnCreate()
{
    _owed = GetNode().Add<OwedMoney>();
    _btnClaimByAds->clicked.Connect(this, &CommentInStream::OnClickButtonClaimDonateAds);
}

void CommentInStream::OnFirstFrame()
{
    // The durations are scaled in place, so this may happen only once in a cell's life: 0.3
    // becomes 0.27, and a second pass would make it 0.243.
    for (float* duration : {&_timeAnimAvatarFade, &_timeAnimBubbleFade, &_timeAnimFade, &_timeAnimMoveUp})
        *duration *= CHAT_PACE;
}

void CommentInStream::Dress(int donatedMoney)
{
    const bool isStreamer = _commentInfo.typeCommentOwner == TypeCommentOwner::Streamer;
    _avatarFrame->SetColor(isStreamer ? _streamerAvaFrameColor : _followerAvaFrameColor);
    // The streamer's portrait comes from the stage, which is why that line can be shown with an
    // empty sprite.
    if (isStreamer)
        Stage::UpdateStreamerAvatar(*_avatar);
    else
        _avatar->SetSprite(_commentInfo.avatarSpr);
    _bubble->SetSprite(isStreamer ? _streamerBubbleSpr : _followerBubbleSpr);
    _messageTxt->SetColor(isStreamer ? _streamerTxtColor : _followerTxtColor);
    // The streamer's line has a fixed text, whatever message was passed in.
    _messageTxt->SetText(isStreamer ? STREAM_TEXT : _commentInfo.message);
    _donatedTxt->SetText(DonationText(donatedMoney));
}

CanvasGroup& CommentInStream::ActivateBubble() const
{
    const TypeCommentOwner type = _commentInfo.typeCommentOwner;
    const Ref<CanvasGroup> shown = type == TypeCommentOwner::DonateViewer      ? _bubbleDonateCg
                                   : type == TypeCommentOwner::DonateViewerAds ? _bubbleDonateByAdsCg
                                                                               : _bubbleCg;
    // All three are stopped and switched, since the cell may have shown a different bubble the
    // last time.
    for (const Ref<CanvasGroup>& bubble : {_bubbleCg, _bubbleDonateCg, _bubbleDonateByAdsCg}) {
        bubble->KillTweens();
        bubble->GetNode().KillTweens();
        bubble->SetNodeActive(bubble == shown);
    }
    return *shown;
}

Tween CommentInStream::PopBubble(CanvasGroup& bubble) const
{
    // The bubble starts when the portrait is halfway in: with both durations at 0.27 it waits
    // 0.135 and is in after 0.405. The fade and the growth take equally long, so the end of the
    // returned tween stands for both.
    const float delay = _timeAnimAvatarFade / 2;
    bubble.SetAlpha(0);
    bubble.TweenAlpha(1, _timeAnimBubbleFade, Ease::InOutSine).Delay(delay);
    bubble.GetNode().SetScale(BUBBLE_START_SCALE);
    return bubble.GetNode().TweenScale(1, _timeAnimBubbleFade, Ease::InOutSine).Delay(delay);
}

void CommentInStream::SlideAvatar(bool showInBottom) const
{
    _avatarCg->SetAlpha(0);
    _avatarCg->TweenAlpha(1, _timeAnimAvatarFade, Ease::InOutSine);
    // A line at the bottom has its portrait rise from 100 below its place; one at the top has it
    // drop from 100 above.
    _avatarCg->GetBox().SetAnchoredPosition(showInBottom ? SETUP_AVATAR_POS : -SETUP_AVATAR_POS);
    _avatarCg->GetBox().TweenAnchoredPosition(Vec2(0), _timeAnimAvatarFade, Ease::InOutSine);
}

void CommentInStream::OnClickButtonClaimDonateAds()
{
    KestovaSDK::MediationManager::ShowRewarded({this, &CommentInStream::OnAdEnded});
}

void CommentInStream::OnAdEnded(bool isRewarded)
{
    // Without the reward the button stays on, so the player can try again.
    if (!isRewarded)
        return;
    // Turned off before paying, so that one offer is paid once.
    _btnClaimByAds->SetInteractable(false);
    Ui().rewards.AddMoneyEffect(GiftCycle::AMOUNT, _moneyTf);
    giftClaimed.Emit();
}

} // namespace CoreUI
