/*
 * Runs a restaurant dish from the table to the mouth and back, as its record in `_foodInfos`
 * directs. `Show` must come first, since it looks up that record and resets both looks. A press
 * hides or bites the table look and grows the copy under the finger, `OnEatenEvent` counts a bite
 * or starts the drink, and a release brings the table look up to date. `_ateTimes` measures bites
 * and pieces, while a drink is measured by the time in `_drinking`. Both lead to
 * `CheckDoneEating`, which finishes the dish.
 */
#include "stream/eating/DinningFood.h"

#include "core/data/DataBaseManager.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "sdk/MediationManager.h"
#include "stream/eating/EatingAnims.h"
#include "stream/eating/EatingTable.h"
#include "stream/eating/InnerMouth.h"
#include "stream/overlay/MukbangScreen.h"
#include "ui/flow/UIManager.h"

#include <array>

namespace GamePlay {

namespace {

// The part of a drink that is gone when each topping goes.
constexpr std::array TOPPING_GONE{0.3f, 0.5f, 0.7f, 0.9f};
constexpr float DONATION_DELAY = 0.75f;

// Covers `from` up to but not including `to`, cut to the list's length, so a count beyond the last
// piece is harmless. `from` must not be negative.
void SetActive(const std::vector<Ref<Node>>& nodes, int from, int to, bool active)
{
    for (int i = from; i < std::min<int>(to, std::ssize(nodes)); ++i)
        nodes[i]->SetActive(active);
}

} // namespace

// Pieces go from the front: with five pieces and two eaten, 0 and 1 are hidden and 2 to 4 shown.
// Setting both halves makes the result independent of what was shown before.
void DinningFoodLook::ShowPieces(int eatenTimes) const
{
    SetActive(pieces, 0, eatenTimes, false);
    SetActive(pieces, eatenTimes, static_cast<int>(pieces.size()), true);
}

void DinningFoodLook::ShowDrunk(Vec2 initSize, float part) const
{
    if (drink)
        drink->SetTiledSize(Vec2(initSize.x, initSize.y * (1 - part)));
    for (int i = 0; i < std::min<int>(std::ssize(toppings), std::ssize(TOPPING_GONE)); ++i)
        toppings[i]->SetActive(part < TOPPING_GONE[i]);
}

// A drink gives 0, as does a dish without a record, so callers must set drinks apart before they
// compare bites with this.
int DinningFood::BiteCount() const
{
    if (!_foodInfos)
        return 0;
    switch (_foodInfos->disappearFood) {
        case Disappear::UseMask: return static_cast<int>(_foodInfos->masksSprite.size());
        case Disappear::DisappearOption: return static_cast<int>(_table.pieces.size());
        default: return 0;
    }
}

void DinningFood::Show()
{
    _foodInfos = Db().dinningFoodData->GetInfosById(_idFood);
    if (!_foodInfos)
        return;
    const DinningFoodInfos& infos = *_foodInfos;
    const bool isDining = Ui().mukbangInMode == MukbangInMode::Dining;
    // Outside dining the dish starts out of reach. `IsLocked` reads this same collider, so
    // enabling it elsewhere would also unlock a dish under its badge.
    _foodCollider->SetEnabled(isDining);

    if (infos.disappearFood == Disappear::FillOff) {
        _table.ShowDrunk(infos.initDrinkSize, 0);
        _moved.ShowDrunk(infos.initDrinkSize, 0);
    } else if (infos.disappearFood == Disappear::UseMask) {
        _table.picture->SetPicture(infos.foodSprite, infos.foodMaskSprite);
        _table.picture->SetBites(infos.masksSprite, infos.outlineMasksSprite, infos.lineColor);
        // A spoonful is a picture of its own; what is bitten in the hand is the dish itself.
        if (infos.howToEat == TypeHowToEat::ByHand) {
            _moved.picture->SetPicture(infos.foodSprite, infos.foodMaskSprite);
            _moved.picture->SetBites(infos.masksSprite, infos.outlineMasksSprite, infos.lineColor);
        }
    }
    // Runs for every kind of dish, so both looks need a picture even when pieces or a drink show
    // the eating.
    _table.picture->UpdateMaskedStatus(0);
    _moved.picture->UpdateMaskedStatus(0);
    _movedFoodParentTf->SetScale(0);
    _movedFoodCollider->SetEnabled(false);
    _ateTimes = 0;

    if (_adsCanvas)
        _adsCanvas->SetActive(Ui().mukbangInMode == MukbangInMode::MainGamePlay);
}

void DinningFood::OnCreate()
{
    ConnectIfPresent(_btnClaim, this, &DinningFood::OnClickBtnClaimByAds);
}

bool DinningFood::IsLocked() const
{
    return _adsCanvas && _adsCanvas->IsActive() && !_foodCollider->IsEnabled();
}

void DinningFood::BlockBtnClaimByAds()
{
    if (_btnClaim)
        _btnClaim->SetEnabled(false);
}

void DinningFood::OnClickBtnClaimByAds()
{
    KestovaSDK::MediationManager::ShowRewarded({this, &DinningFood::OnClaimed});
}

// `AddFoodOnTable` is asked last, so it runs only for a rewarded dish that is still locked. A
// second reward for the same dish stops at `IsLocked`.
void DinningFood::OnClaimed(bool isRewarded)
{
    // Once the stream has stopped there is nothing left to eat it in: it stays locked.
    if (!isRewarded || !IsLocked() || !Eating().AddFoodOnTable(GetNode()))
        return;
    _adsCanvas->SetActive(false);
    _foodCollider->SetEnabled(true);
}

void DinningFood::OnClickedDownEvent()
{
    if (!_foodInfos)
        return;
    GamePlayFood::OnClickedDownEvent();
    const int bites = BiteCount();
    switch (_foodInfos->howToEat) {
        case TypeHowToEat::ByHand:
            // A drink has no bites, and 0 >= 0 would refuse its every press, so it is left out of
            // this test.
            if (_foodInfos->disappearFood != Disappear::FillOff && _ateTimes >= bites)
                return;
            // The whole food is in the hand: what is left on the table is out of reach, and of the mouth's.
            _foodCollider->SetEnabled(false);
            ShowTable(false);
            break;
        case TypeHowToEat::ByCrockery:
            if (_foodInfos->disappearFood != Disappear::UseMask || _ateTimes >= bites)
                return;
            _foodCollider->SetEnabled(false);
            // The spoonful leaves its gap at once.
            ShowTableBites(_ateTimes + 1);
            break;
        // Other ways of eating show no copy under the finger.
        default: return;
    }
    ShowMovedFood(true);
}

void DinningFood::OnClickedUpEvent()
{
    GamePlayFood::OnClickedUpEvent();
    _atMouth.Clear();
    if (!_foodInfos || _foodInfos->howToEat == TypeHowToEat::ByStraw)
        return;
    const int bites = BiteCount();
    switch (_foodInfos->disappearFood) {
        case Disappear::FillOff:
            StopDrink(true);
            _foodCollider->SetEnabled(!IsFinished());
            ShowTable(true);
            ShowMovedFood(false);
            break;
        case Disappear::DisappearOption:
        case Disappear::UseMask:
            if (_ateTimes > bites)
                return;
            // A finished food stays out of reach.
            _foodCollider->SetEnabled(!IsFinished());
            // Once the last piece is eaten, nothing of the dish is put back. A masked picture
            // returns even then, with its last mask.
            if (_foodInfos->disappearFood == Disappear::DisappearOption && _ateTimes >= bites) {
                ShowTable(false);
            } else {
                _table.ShowPieces(_ateTimes);
                // Settles the gap that the press made ahead of time. With one bite eaten, the
                // press showed two; a spoonful carried back uneaten returns to one, while an eaten
                // one has raised the count to two and the gap stays.
                ShowTableBites(_ateTimes);
                ShowTable(true);
            }
            ShowMovedFood(false);
            break;
    }
}

Vec2 DinningFood::CarriedPosition() const
{
    return _movedFoodParentTf->WorldPosition();
}

Vec2 DinningFood::LiftedPosition() const
{
    // Worked out from the copy's starting place and its parent, not from where the copy is now, so
    // the answer holds while it is being carried.
    return _movedFoodParentTf->Parent()->ToWorld().Point(_movedFoodFirstPos);
}

void DinningFood::Moving(Vec2 target)
{
    _follower.Step(*_movedFoodParentTf, _atMouth.Apply(target));
}

void DinningFood::OnEatenEvent()
{
    if (!_foodInfos)
        return;
    if (const Ref<Mouth> mouth = Scene::Find<Mouth>())
        _atMouth.Set(*_movedFoodParentTf, *_movedFoodCollider, mouth->GetNode());
    // Counted first, because the checks below and the delayed `ShowMovedBite` all read the new
    // count.
    ++_ateTimes;
    const int bites = BiteCount();
    if (_foodInfos->howToEat == TypeHowToEat::ByHand) {
        // A drink leaves here without `SetHolding(false)`, since it goes on over time and not bite
        // by bite.
        if (_foodInfos->disappearFood == Disappear::FillOff) {
            StartDrink();
            return;
        }
        if (_foodInfos->disappearFood == Disappear::DisappearOption) {
            // The last piece stays visible until the teeth close, so both colliders go off now to
            // keep it from being bitten or picked up in between.
            if (_ateTimes >= bites) {
                _foodCollider->SetEnabled(false);
                _movedFoodCollider->SetEnabled(false);
            }
            After(EatingAnims::TEETH_CLOSE, {this, &DinningFood::ShowMovedBite});
        } else if (_foodInfos->disappearFood == Disappear::UseMask) {
            // After the last bite the copy is put away at once; earlier bites wait for the teeth
            // to close before the mask changes.
            if (_ateTimes >= bites) {
                _foodCollider->SetEnabled(false);
                ShowMovedFood(false);
            } else {
                After(EatingAnims::TEETH_CLOSE, {this, &DinningFood::ShowMovedBite});
            }
        } else {
            return CheckDoneEating();
        }
    } else if (_foodInfos->howToEat == TypeHowToEat::ByCrockery) {
        // The collider goes off at once and the picture only when the teeth close, so one spoonful
        // counts as one bite.
        _movedFoodCollider->SetEnabled(false);
        After(EatingAnims::TEETH_CLOSE, {this, [this] { ShowMovedFood(false); }});
    } else {
        return CheckDoneEating();
    }
    // Each bite frees the hand and starts the hint's wait afresh; a food kept at the mouth is still bitten again.
    SetHolding(false);
    CheckDoneEating();
}

void DinningFood::ShowMovedBite()
{
    // On the food's own timer: a release in between has already put the copy away.
    if (_foodInfos->disappearFood == Disappear::DisappearOption)
        _moved.ShowPieces(_ateTimes);
    else
        _moved.picture->UpdateMaskedStatus(_ateTimes);
}

void DinningFood::CheckDoneEating()
{
    // A drink is done by total drinking time, which is kept over several sips, and any other dish
    // by its count. With three masks, the third bite finishes it.
    const bool done = _foodInfos->disappearFood == Disappear::FillOff
                          ? _drinking.TotalTime() >= _foodInfos->maxTimeDrinking
                          : _ateTimes >= BiteCount();
    if (done)
        Finish();
}

void DinningFood::Report()
{
    // The mode decides who hears of the finished dish: the main game gets the node, dining gets
    // the donation and the record's id, and the mini mart gets nothing.
    switch (Ui().mukbangInMode) {
        case MukbangInMode::MainGamePlay: Eating().AddCompletelyEatenFoodIntoList(GetNode()); break;
        case MukbangInMode::Dining:
            // The viewer's gift is the player's at once and shows a moment later.
            if (Ui().mukbangScr)
                Ui().mukbangScr->ReceiveDonation(EatingTable::GetDonatedMoneyInDiningMukbang(_foodInfos->priceMoney),
                                                 DONATION_DELAY);
            Eating().AddCompletelyEatenDiningFoodIntoList(_foodInfos->id);
            break;
        case MukbangInMode::MiniMart: break;
    }
}

void DinningFood::ShowMovedFood(bool isShow)
{
    Node& moved = *_movedFoodParentTf;
    // A quick release can come while the copy is still growing, so the running tween is stopped
    // before place and scale are set.
    moved.KillTweens();
    moved.SetPosition(_movedFoodFirstPos);
    if (!isShow) {
        moved.SetScale(0);
        _movedFoodCollider->SetEnabled(false);
        return;
    }

    // Brings the copy to the state the dish was left in. A drink sipped for 1.5 of 6 seconds opens
    // at 0.25, three quarters full and with its first topping still there.
    if (_foodInfos->howToEat == TypeHowToEat::ByHand) {
        if (_foodInfos->disappearFood == Disappear::UseMask)
            _moved.picture->UpdateMaskedStatus(_ateTimes);
        else if (_foodInfos->disappearFood == Disappear::FillOff)
            _moved.ShowDrunk(_foodInfos->initDrinkSize, _drinking.TotalTime() / _foodInfos->maxTimeDrinking);
        else if (_foodInfos->disappearFood == Disappear::DisappearOption)
            _moved.ShowPieces(_ateTimes);
    }
    // Drops the speed left from the last carry, which would otherwise push the new copy off its
    // starting place.
    _follower.velocity = {0, 0};
    // The collider waits for the full size, so the copy cannot meet the mouth while it is still
    // growing.
    moved.TweenScale(1, _timeShowMovedFood, Ease::OutBack).OnComplete(this, [this] {
        _movedFoodCollider->SetEnabled(true);
    });
}

void DinningFood::ShowTableBites(int eatenTimes) const
{
    if (_foodInfos->disappearFood == Disappear::UseMask)
        _table.picture->UpdateMaskedStatus(eatenTimes);
}

void DinningFood::ShowTable(bool isShow) const
{
    // Switches the picture's parent, so whatever else hangs under that parent comes and goes with
    // it.
    _table.picture->GetNode().Parent()->SetActive(isShow);
}

void DinningFood::StartDrink()
{
    _drinking.Start(*this, _foodInfos->maxTimeDrinking, {this, &DinningFood::ShowDrunk},
                    {this, &DinningFood::OnEmptied});
}

void DinningFood::ShowDrunk(float part)
{
    // Both looks sink together, so the hidden one on the table already has the right level when a
    // release shows it.
    _table.ShowDrunk(_foodInfos->initDrinkSize, part);
    _moved.ShowDrunk(_foodInfos->initDrinkSize, part);
}

void DinningFood::OnEmptied()
{
    // The drink can run out while the finger is still down, so the table look returns here without
    // waiting for a release.
    _foodCollider->SetEnabled(false);
    ShowTable(true);
    ShowMovedFood(false);
    // The streamer shows how good it was, once.
    StopDrink(true);
    CheckDoneEating();
}

void DinningFood::Describe(Fields& fields)
{
    // Both looks have the same type, so their field names tell them apart: `foodPicture` is the
    // table's picture and `movedFoodPicture` the copy's.
    fields("idFood", _idFood)("foodCollider", _foodCollider)("foodPicture", _table.picture);
    fields("optionsInFood", _table.pieces)("drinkSpRen", _table.drink)("toppingsSpRen", _table.toppings);
    fields("movedFoodParentTf", _movedFoodParentTf)("movedFoodCollider", _movedFoodCollider);
    fields("movedFoodPicture", _moved.picture)("movedOptionsInFood", _moved.pieces);
    fields("movedDrinkSpRen", _moved.drink)("movedToppingsSpRen", _moved.toppings);
    fields("movedFoodFirstPos", _movedFoodFirstPos)("timeShowMovedFood", _timeShowMovedFood);
    fields("smoothTime", _follower.smoothTime)("adsCanvas", _adsCanvas)("btnClaim", _btnClaim);
}

} // namespace GamePlay
