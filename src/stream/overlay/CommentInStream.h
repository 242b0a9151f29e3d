#pragma once

#include "engine/base/Math.h"
#include "engine/content/Content.h"
#include "engine/scene/Component.h"

class Button;
class CanvasGroup;
class Image;
class Sprite;
class Text;

namespace CoreUI {

class OwedMoney;

enum class TypeCommentOwner { Streamer, Viewer, DonateViewer, DonateViewerAds };

struct Comment {
    TypeCommentOwner typeCommentOwner = TypeCommentOwner::Streamer;
    Asset<Sprite> avatarSpr;
    std::string message;
};

// One line of the chat: a portrait and a bubble.
// A donation pays its amount when its bubble is in; the offer of a gift pays after a rewarded ad.
class CommentInStream : public Component {
public:
    Signal<> giftClaimed;

    // The action runs only for donations and gifts, when their bubble is in.
    void ShowComment(TypeCommentOwner type, Asset<Sprite> viewerAvaSprite, std::string message, int donatedMoney,
                     bool showInBottom, Action actionOnComplete = {});
    const Comment& CommentInfo() const { return _commentInfo; }

    void MoveUpComment(float distance, Action action = {});
    void MoveDownComment(float distance, Action action = {}) { MoveUpComment(-distance, std::move(action)); }

    // The cell stays active: its owner decides what becomes of it.
    void HideComment(Action action = {});
    void AutoHideComment(float duration, Action action);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void Dress(int donatedMoney);
    CanvasGroup& ActivateBubble() const;
    Tween PopBubble(CanvasGroup& bubble) const;
    void SlideAvatar(bool showInBottom) const;
    void OnClickButtonClaimDonateAds();
    void OnAdEnded(bool isRewarded);

    Ref<CanvasGroup> _commentCg;
    Ref<CanvasGroup> _avatarCg;
    Ref<Image> _avatarFrame;
    Ref<Image> _avatar;
    Ref<CanvasGroup> _bubbleCg;
    Ref<CanvasGroup> _bubbleDonateCg;
    Ref<CanvasGroup> _bubbleDonateByAdsCg;
    Ref<Image> _bubble;
    Ref<Text> _messageTxt;
    Ref<Text> _donatedTxt;
    Ref<Button> _btnClaimByAds;
    Ref<Node> _moneyTf;

    Color _streamerAvaFrameColor;
    Color _followerAvaFrameColor;
    Asset<Sprite> _streamerBubbleSpr;
    Asset<Sprite> _followerBubbleSpr;
    Color _streamerTxtColor;
    Color _followerTxtColor;
    float _timeAnimAvatarFade = 0.3f;
    float _timeAnimBubbleFade = 0.3f;
    float _timeAnimFade = 0.3f;
    float _timeAnimMoveUp = 0.25f;

    Comment _commentInfo;
    Ref<OwedMoney> _owed;
    // Where the moves so far end, so that one which interrupts another still keeps the lines apart.
    float _restY = 0;
};

} // namespace CoreUI
