#pragma once

#include "engine/scene/Component.h"
#include "stream/overlay/GiftCycle.h"

class Box;
class Button;
class Image;

namespace CoreUI {

class CommentColumn;
class CommentInStream;
class Donation;
class PhoneNotice;
class PlayerProfile;
class TapGuide;

// The opening of every main play, a short scripted scene: the streamer greets, viewers drop in, a phone announces
// a request, and Go leads on to the first dish.
class StreamScreen : public Component {
public:
    // `Show` prepares the play behind the flash; `Transition` starts the scene when the flash has ended.
    void Show();
    void Transition();
    void Hide();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    Routine ShowViewerComments();
    void ShowRequest();

    // Go. Locked, it is hidden; unlocked, it grows in and then pulses.
    void SetupLockBtnGo(bool isUpdateIcon, bool isLock);
    void UpdateFoodIcons() const;
    Routine OpenBtnGo();
    void LoopScaleBtnGo() const;
    // Until the first main play is won, a hand points at Go.
    static bool CheckIsShowTutInBtnGo();
    void ShowTutInBtnGo() const;
    void ShowTapGuide(const Box& targetRect, Vec2 offset) const;
    void OnClickBtnGo();
    void HideBtnGoAndCommentsAnim(Action actionOnComplete);

    // The gift of reward-gift mode, which pushes the comments up by a line.
    void ShowDonationAdsFirstTime();
    void ShowDonationAds();
    void HideDonationAds();
    void OnClickClaimDonationByAds();
    Tween LiftComments(float height) const;

    Ref<PlayerProfile> _playerProfile;
    Ref<PhoneNotice> _phoneNotice;
    Ref<Donation> _donation;
    Ref<Button> _btnGoLocked;
    Ref<Image> _foodIconLocked;
    Ref<Button> _btnGoUnlocked;
    Ref<Image> _foodIconUnlocked;
    Ref<CommentColumn> _comments;
    Ref<CommentInStream> _commentDonateMoneyByAds;
    Ref<TapGuide> _tapGuide;

    int _maxNumberOfComments = 7;
    float _timeDelayShowNextComment = 1;
    float _timeAnimFadeBtnGo = 0.35f;
    float _timeAnimHideUiStartStream = 0.3f;

    GiftCycle _gift;
};

} // namespace CoreUI
