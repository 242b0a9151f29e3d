#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "ui/flow/Screens.h"

#include <deque>

class Particles;

namespace CoreUI {

class CommentColumn;
class DiningEndButtons;
class Donation;
class FeedingHint;
class MoneyUIController;
class OwedMoney;
class PlayerProfile;
class ViewerAvatarRow;
class ViewerDonation;
class ViewerDonationGift;

// The live stream laid over the eating play in all three modes: viewers, comments, hearts and donations.
// It switches the eating input on and off, and whatever its viewers have promised is paid by the time it hides.
class MukbangScreen : public Component {
public:
    Ref<MoneyUIController> moneyUiController;

    // A stream, from the covered screen to its last wave.
    void Show(MukbangInMode mode);
    void ShowWhenDoneTransition(MukbangInMode mode);
    void StopStreaming();

    // Finished foods, whether reward gifts are on or off. A main-table food earns a fixed amount; a dining or minimart
    // food hands in its own, which is the player's from that moment and shows as a comment `delay` seconds later.
    void ReceiveMainFoodDonation();
    void ReceiveDonation(int donatedMoney, float delay = 0);

    // The hand that shows an idle player how to feed the streamer.
    void ResetTimeWaitToShowTut();
    void ShowSwipeFoodGuide(bool isShow);
    // The minimart's play says where the finger has to end, for its pieces are held above the finger.
    void ShowSwipeFoodGuideInMiniMart(bool isShow, Vec2 foodPos = Vec2(0), Vec2 fingerAtMouth = Vec2(0));
    bool CheckIsInSwipeFoodGuide() const;

    void ShowBtnInDiningMukbang();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void StartStreaming();
    void RewardRequest();
    void ShowGiftAfter(float seconds);
    void ActiveVfx(bool isActive);

    Routine ShowViewersComments();
    int CommentCap() const;
    void ShowNextComment();
    void ShowDonateComment(int donatedMoney);

    Ref<PlayerProfile> _playerViewProfile;
    Ref<Node> _btnSetting;
    Ref<Node> _contentInMainGp;
    Ref<DiningEndButtons> _contentInDining;
    Ref<Node> _phoneObj;
    Ref<Donation> _donation;
    Ref<ViewerDonation> _viewerDonation;
    Ref<ViewerDonationGift> _viewerDonationByAds;
    Ref<ViewerAvatarRow> _avatars;
    Ref<CommentColumn> _comments;
    Ref<CommentColumn> _donateComments;
    Ref<FeedingHint> _feedingHint;
    std::vector<Ref<Particles>> _vfxs;

    int _maxNumberOfComments = 1000;
    int _maxNumberOfCommentsCanShow = 5;
    int _maxNumberOfCommentsCanShowInMinimMart = 1;
    float _minTimeWaitComment = 1;
    float _maxTimeWaitComment = 2;

    // Handed in and not yet taken over by a comment; the list is the part of it that waits for the comment loop.
    Ref<OwedMoney> _owed;
    std::deque<int> _listDonateMoney;
};

} // namespace CoreUI
