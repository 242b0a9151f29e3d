/*
 * Fills the request card from the database and moves it between its hidden and its shown place.
 * Showing and hiding both begin with `Halt`, so the latest call wins over whatever was under way.
 * The position tween that `Slide` returns drives what follows: touches and the caller's action
 * after showing, deactivation and the action after hiding.
 */
#include "stream/overlay/Donation.h"

#include "core/data/DataBaseManager.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/flow/UIManager.h"

namespace CoreUI {

namespace {

constexpr float REWARDED_STAY_TIME = 1.5f;

} // namespace

void Donation::ShowDonation(Action action)
{
    Halt();
    // Only the position jumps back; the alpha goes on from its present value.
    _donationCg->GetBox().SetAnchoredPosition(_hidePos);
    UpdateInfos();
    SetNodeActive(true);
    After(_timeAnimShow / 2, [] { Sounds().PlaySound("Scale"); });
    Slide(_showPos, 1).OnComplete(this, [this, action = std::move(action)] {
        _donationCg->SetTakesTouches(true);
        action();
    });
}

void Donation::ShowDonationRewarded(Action action)
{
    ShowDonation({this, [this, action = std::move(action)] {
                      // The caller's action runs as soon as the card is in, and the stay of 1.5
                      // seconds is counted from there.
                      action();
                      After(REWARDED_STAY_TIME, {this, [this] { HideDonationAnim(); }});
                  }});
}

void Donation::HideDonation()
{
    Halt();
    _donationCg->SetAlpha(0);
    _donationCg->GetBox().SetAnchoredPosition(_hidePos);
    _donationCg->SetTakesTouches(false);
    SetNodeActive(false);
}

void Donation::HideDonationAnim(Action actionOnComplete)
{
    Halt();
    Slide(_hidePos, 0).OnComplete(this, [this, actionOnComplete = std::move(actionOnComplete)] {
        SetNodeActive(false);
        actionOnComplete();
    });
}

void Donation::UpdateInfos()
{
    const DonatedMission& request = Db().requests.curDonatedMission;
    // A request without an option is shown as coming from "A fan", with a heart for its picture.
    _nameTxt->SetText((request.option ? request.viewerName : "A fan") + ":");
    _itemImg->SetSprite(request.option ? request.option->thumbnail : Content::Load<Sprite>("UI/Icon/Heart"));
    _moneyTxt->SetNumber(Db().requests.DonatedMoney.Get());
}

void Donation::AddDonatedMoney()
{
    Ui().rewards.AddMoneyEffect(Db().requests.curDonatedMission.claimedMoney, _moneyIcon);
}

void Donation::Describe(Fields& fields)
{
    fields("donationCg", _donationCg)("nameTxt", _nameTxt)("moneyTxt", _moneyTxt)("itemImg", _itemImg);
    fields("moneyIcon", _moneyIcon)("hidePos", _hidePos)("showPos", _showPos)("timeAnimShow", _timeAnimShow);
}

void Donation::Halt()
{
    StopRoutines();
    _donationCg->KillTweens();
    _donationCg->GetBox().KillTweens();
}

Tween Donation::Slide(Vec2 position, float alpha) const
{
    _donationCg->TweenAlpha(alpha, _timeAnimShow, Ease::InOutSine);
    // The fade takes as long as the move, so the card has also finished fading when this tween
    // completes.
    return _donationCg->GetBox().TweenAnchoredPosition(position, _timeAnimShow, Ease::InOutSine);
}

} // namespace CoreUI
