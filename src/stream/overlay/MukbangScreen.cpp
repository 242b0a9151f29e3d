/*
 * Runs the live-stream overlay over the eating play. `Show` resets everything and sets up the
 * layout for the mode, and `ShowWhenDoneTransition` then starts chat, gifts and eating input as
 * that mode needs them. Donated money is booked in `_owed` first and leaves it when a comment
 * takes it over or coins pay it out. Whether reward gifts are on decides the route: a donation
 * either queues in `_listDonateMoney` for the chat routine or drops straight into its own column.
 */
#include "stream/overlay/MukbangScreen.h"

#include "core/data/DataBaseManager.h"
#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "engine/render/Particles.h"
#include "engine/scene/Scene.h"
#include "stream/eating/FoodDriver.h"
#include "stream/overlay/CommentColumn.h"
#include "stream/overlay/DiningEndButtons.h"
#include "stream/overlay/Donation.h"
#include "stream/overlay/FeedingHint.h"
#include "stream/overlay/OwedMoney.h"
#include "stream/overlay/ViewerAvatarRow.h"
#include "stream/overlay/ViewerDonation.h"
#include "stream/overlay/ViewerDonationGift.h"
#include "ui/flow/UIManager.h"
#include "ui/widgets/MoneyUIController.h"
#include "ui/widgets/PlayerProfile.h"

#include <cmath>

namespace CoreUI {

namespace {

constexpr float MAIN_STREAM_DELAY = 1;
constexpr float GIFT_DELAY = 1;
constexpr float GIFT_DELAY_AFTER_REQUEST = 1.5f;
// The pause between pushing the older lines along and adding the new one.
constexpr float MAKE_ROOM_TIME = 0.225f;

// Reaches the drivers found in the scene at the moment of the call; one created later is not
// touched until the next call.
void SetEatingInput(bool isOn)
{
    for (const Ref<FoodDriver>& driver : Scene::FindAll<FoodDriver>())
        driver->canReceiveClickEvent = isOn;
}

} // namespace

void MukbangScreen::Show(MukbangInMode mode)
{
    // Shown again without having been hidden, it ends the older stream first.
    SetNodeActive(false);
    // The amounts queued here are also booked in `_owed`, which settles into the wallet when the
    // node goes inactive, so dropping the queue loses no money.
    _listDonateMoney.clear();
    _comments->Clear();
    _donateComments->Clear();
    _avatars->Clear();
    _donation->HideDonation();
    _viewerDonation->HideViewerDonation(false);
    _viewerDonationByAds->HideViewerDonation(false);
    ActiveVfx(false);
    // The minimart ends its stream without switching the input off.
    SetEatingInput(false);

    // Dining hides both the settings button and the main-play content; the phone shows in every
    // mode but the main one. The dining end buttons start hidden and come in later through
    // `ShowBtnInDiningMukbang`.
    const bool isDining = mode == MukbangInMode::Dining;
    _btnSetting->SetActive(!isDining);
    _contentInMainGp->SetActive(!isDining);
    _contentInDining->SetNodeActive(false);
    _phoneObj->SetActive(mode != MukbangInMode::MainGamePlay);
    SetNodeActive(true);

    _feedingHint->Restart();
    moneyUiController->Show();
    _playerViewProfile->Show(TypeProfileUi::Live);
    // Dining starts its viewer count and effects here, since without reward gifts it never reaches
    // `StartStreaming`.
    if (isDining) {
        _playerViewProfile->UpdateContinuouslyNumberViewers();
        ActiveVfx(true);
        Ui().stage.ShowTableAndWallInDining(true);
    }
}

void MukbangScreen::ShowWhenDoneTransition(MukbangInMode mode)
{
    // The main play lets the chat wait a second. A fulfilled request is rewarded first, and its
    // gift is scheduled by `RewardRequest` only once that reward has been shown; otherwise the
    // gift is due after the plain delay.
    if (mode == MukbangInMode::MainGamePlay) {
        After(MAIN_STREAM_DELAY, {this, &MukbangScreen::StartStreaming});
        if (Db().requests.CheckIsDoneDonatedMission())
            _donation->ShowDonationRewarded({this, &MukbangScreen::RewardRequest});
        else
            ShowGiftAfter(GIFT_DELAY);
        return;
    }

    // Without reward gifts, dining has no chat: only its donations show.
    if (mode == MukbangInMode::Dining && !Ui().CheckWillShowRewardGiftInGame()) {
        // `StartStreaming` normally opens the input; this path skips it, so the input must be
        // opened here or the player could not eat.
        SetEatingInput(true);
        return;
    }
    StartStreaming();
    ShowGiftAfter(0);
}

void MukbangScreen::StopStreaming()
{
    // Stops the viewer count and the input only. The chat routine and the unpaid donations are
    // left alone; the latter are settled when the node is hidden.
    _playerViewProfile->StopUpdateNumberViewers();
    Ui().character.CharacterPlayWaveHandWhenEndStreaming();
    SetEatingInput(false);
}

void MukbangScreen::ReceiveMainFoodDonation()
{
    if (Ui().CheckWillShowRewardGiftInGame())
        Ui().rewards.AddMoneyEffect(ViewerDonation::AMOUNT);
    else
        _viewerDonation->ShowViewerDonation();
}

void MukbangScreen::ReceiveDonation(int donatedMoney, float delay)
{
    // Booked before anything is shown, so the money is covered even if the stream hides during the
    // delay. On a hidden node `Add` has already paid it, and no comment is needed.
    _owed->Add(donatedMoney);
    if (!IsActive())
        return;
    // The route is chosen when the delay ends, not when the food is handed in. With reward gifts
    // the amount waits for the chat routine's next turn; without them it shows at once.
    After(delay, {this, [this, donatedMoney] {
                      if (Ui().CheckWillShowRewardGiftInGame())
                          _listDonateMoney.push_back(donatedMoney);
                      else
                          ShowDonateComment(donatedMoney);
                  }});
}

void MukbangScreen::ResetTimeWaitToShowTut()
{
    _feedingHint->ResetWait();
}

void MukbangScreen::ShowSwipeFoodGuide(bool isShow)
{
    if (isShow)
        _feedingHint->ShowOnNextFood();
    else
        _feedingHint->Hide();
}

void MukbangScreen::ShowSwipeFoodGuideInMiniMart(bool isShow, Vec2 foodPos, Vec2 fingerAtMouth)
{
    if (isShow)
        _feedingHint->ShowAlong(foodPos, fingerAtMouth);
    else
        _feedingHint->Hide();
}

bool MukbangScreen::CheckIsInSwipeFoodGuide() const
{
    return _feedingHint->IsShowing();
}

void MukbangScreen::ShowBtnInDiningMukbang()
{
    _contentInDining->SlideIn();
    for (const Ref<Particles>& vfx : _vfxs)
        vfx->loop = false;
}

void MukbangScreen::Describe(Fields& fields)
{
    fields("playerViewProfile", _playerViewProfile)("moneyUiController", moneyUiController)("btnSetting", _btnSetting);
    fields("contentInMainGp", _contentInMainGp)("contentInDining", _contentInDining)("phoneObj", _phoneObj);
    fields("donation", _donation)("viewerDonation", _viewerDonation)("viewerDonationByAds", _viewerDonationByAds);
    fields("avatars", _avatars)("comments", _comments)("donateComments", _donateComments);
    fields("feedingHint", _feedingHint)("vfxs", _vfxs);
    fields("maxNumberOfComments", _maxNumberOfComments)("maxNumberOfCommentsCanShow", _maxNumberOfCommentsCanShow);
    fields("maxNumberOfCommentsCanShowInMinimMart", _maxNumberOfCommentsCanShowInMinimMart);
    fields("minTimeWaitComment", _minTimeWaitComment)("maxTimeWaitComment", _maxTimeWaitComment);
}

void MukbangScreen::OnCreate()
{
    // It sits on this same node, so hiding the screen also disables it and makes it settle.
    _owed = GetNode().Add<OwedMoney>();
}

void MukbangScreen::OnFirstFrame()
{
    // Scales the configured waits in place, so this must run only once: a second pass would apply
    // `CHAT_PACE` twice.
    _minTimeWaitComment *= CHAT_PACE;
    _maxTimeWaitComment *= CHAT_PACE;
}

void MukbangScreen::StartStreaming()
{
    _playerViewProfile->UpdateContinuouslyNumberViewers();
    _avatars->ShowViewersAvatar();
    Start(ShowViewersComments());
    ActiveVfx(true);
    SetEatingInput(true);
}

void MukbangScreen::RewardRequest()
{
    // Claiming gets the donation panel's `AddDonatedMoney` as its callback, and the gift follows
    // after a longer wait than at a normal start.
    Db().requests.ClaimDonatedMoney({_donation.Get(), &Donation::AddDonatedMoney});
    ShowGiftAfter(GIFT_DELAY_AFTER_REQUEST);
}

void MukbangScreen::ShowGiftAfter(float seconds)
{
    // Reward gifts are checked when the wait begins, not when it ends.
    if (Ui().CheckWillShowRewardGiftInGame())
        After(seconds, {_viewerDonationByAds.Get(), &ViewerDonationGift::ShowViewerDonation});
}

void MukbangScreen::ActiveVfx(bool isActive)
{
    for (const Ref<Particles>& vfx : _vfxs) {
        // The parent is switched, not just the particles, so anything else under it shows and
        // hides along with them. It goes on before `Play`.
        vfx->GetNode().Parent()->SetActive(isActive);
        if (isActive)
            vfx->Play();
        else
            vfx->Stop();
    }
}

Routine MukbangScreen::ShowViewersComments()
{
    // Each round adds at most one line, a waiting donation or else an ordinary viewer comment. An
    // empty column needs no room made, so the first line comes without that pause.
    for (int count = 0; count < _maxNumberOfComments; ++count) {
        if (!_comments->IsEmpty()) {
            _comments->MakeRoom(CommentCap());
            co_await Wait::Seconds(MAKE_ROOM_TIME);
        }
        ShowNextComment();
        co_await Wait::Seconds(Random::Float(_minTimeWaitComment, _maxTimeWaitComment));
    }
}

int MukbangScreen::CommentCap() const
{
    // Dining falls under the minimart's cap too, as only the main play is told apart.
    if (Ui().mukbangInMode != MukbangInMode::MainGamePlay)
        return _maxNumberOfCommentsCanShowInMinimMart;
    // On a screen wider than 9:16 the table stands larger, and the top line of a full chat would cover the feet of the
    // foods: there it keeps fewer.
    const float fit = std::min(1.0f, Ui().ScaleUiValue());
    // With the default of 5, a scale of 0.8 gives 4 lines, while a scale of 1.3 is held at 1 and
    // gives 5.
    return static_cast<int>(std::lround(static_cast<float>(_maxNumberOfCommentsCanShow) * fit));
}

void MukbangScreen::ShowNextComment()
{
    // Waiting donations go before ordinary comments, oldest first. If the column does not take
    // one, it stays at the front with its debt intact and is tried again next round. The debt is
    // handed on before the pop, while the front still holds the amount.
    if (_listDonateMoney.empty()) {
        _comments->AddViewerComment();
    } else if (_comments->AddDonation(_listDonateMoney.front())) {
        _owed->HandOn(_listDonateMoney.front());
        _listDonateMoney.pop_front();
    }
}

void MukbangScreen::ShowDonateComment(int donatedMoney)
{
    // The debt ends either way: the new comment takes it over, or, if none could be dropped, coins
    // fly from the column instead.
    if (_donateComments->DropDonation(donatedMoney))
        _owed->HandOn(donatedMoney);
    else
        _owed->PayWithCoins(donatedMoney, _donateComments->GetNode());
}

} // namespace CoreUI
