/*
 * Plays the greeting for the player's current day. Show sets everything up at zero alpha, and
 * ShowUi starts one of two routines: up to day 5 it shows one dish or a pair, afterwards a list of
 * pooled cells that appear one by one. Both end by growing the continue button, which takes taps
 * only when it has settled. Continuing fades the screen out; on dish days the dishes then fly to
 * the Live button, and the last landing hands control back to the home screen.
 */
#include "screens/unlock/UnlockScreen.h"

#include "core/data/DataBaseManager.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/layout/Layout.h"
#include "screens/home/HomeScreen.h"
#include "screens/unlock/UnlockedItem.h"
#include "ui/effects/MoveEffects.h"
#include "ui/flow/UIManager.h"

#include <fmt/format.h>
#include <glm/common.hpp>

namespace CoreUI {

namespace {

constexpr int FIRST_DISH_DAY = 2;
constexpr int LAST_DISH_DAY = 5;

constexpr float PAUSE_AFTER_FADE = 0.1f;
constexpr float BUTTON_DELAY = 0.25f;
constexpr float BUTTON_OVERSHOOT = 1.2f;
constexpr float BUTTON_GROW_SECONDS = 0.2625f;
constexpr float BUTTON_SETTLE_SECONDS = 0.15f;
constexpr float FLIGHT_SHARE_OF_FADE = 2.f / 3;
constexpr float HOME_OPENS_AFTER = 0.5f;

int Today()
{
    return Db().progress.DayOfPlayer.Get();
}

// Chooses between the two halves of the screen. Show, ShowUi and the continue button all ask it,
// so they agree as long as the day does not change in between.
bool BringsDishes()
{
    return Today() <= LAST_DISH_DAY;
}

MoveAlongCurve& FlightOf(const Image& food)
{
    return *food.GetNode().Get<MoveAlongCurve>();
}

} // namespace

void UnlockScreen::Show()
{
    _screenCg->SetAlpha(0);
    for (const Ref<Text>& text : {_dayTxt1, _dayTxt2})
        text->SetText(fmt::format("Level {}", Today()));
    for (const Ref<Image>& avatar : {_avatarImg1, _avatarImg2})
        Stage::UpdateStreamerAvatar(*avatar);
    // Stops a button animation left from an earlier showing, which could otherwise bring the
    // button back early.
    _btnContinue->GetNode().KillTweens();
    _btnContinue->GetNode().SetScale(0);

    const bool dishes = BringsDishes();
    _unlockFoods->SetActive(dishes);
    _unlockItems->SetActive(!dishes);
    // The avatar hangs from the top edge above dishes and from the middle otherwise. Each position
    // is an offset from its own anchor, so the two are switched together.
    const Vec2 anchor(0.5f, dishes ? 1 : 0.5f);
    _avatarParent->SetAnchors(anchor, anchor);
    _avatarParent->SetAnchoredPosition(dishes ? _avatarInUnlockedFoodPos : _avatarInUnlockedItemPos);

    Db().progress.SetHasShowUnlockItemScreenInCurrentDay();
    SetNodeActive(true);
}

void UnlockScreen::ShowUi()
{
    Start(BringsDishes() ? ShowUnlockedFood(Today()) : ShowListUnlockedItem(Today()));
}

// The list is emptied before the cells go back to the pool. ShowListUnlockedItem only appends to
// it, so cells remain listed until this is called.
void UnlockScreen::ClearListUnlockedItems()
{
    for (const Ref<Node>& item : std::exchange(_listUnlockedItems, {}))
        ObjectPoolManager::ReturnObjectToPool(*item);
}

// Shifts the content by the target's distance from the viewport's centre, then keeps it within the
// scroll range. With content 1000 high in a viewport of 600 the range is 400: at y 100, a target
// 350 below the centre asks for 450 and gets 400. Content smaller than the viewport has a range of
// 0, which keeps the clamp's bounds in order.
Vec2 UnlockScreen::CalculateAnchoredPosition(const Box& target) const
{
    const Box& viewport = _itemsScrollRect->Viewport();
    const Vec2 offCentre = viewport.ToLocal(target.WorldPosition()) - viewport.LocalRect().Center();
    const Vec2 range = glm::max(_itemsParentRect->Size() - viewport.Size(), Vec2(0));
    return glm::clamp(_itemsParentRect->AnchoredPosition() - offCentre, Vec2(-range.x, 0), Vec2(0, range.y));
}

void UnlockScreen::Describe(Fields& fields)
{
    fields("screenCg", _screenCg)("btnContinue", _btnContinue)("timeFadeScreen", _timeFadeScreen);
    fields("dayTxt1", _dayTxt1)("dayTxt2", _dayTxt2);
    fields("avatarImg1", _avatarImg1)("avatarImg2", _avatarImg2)("avatarParent", _avatarParent);

    fields("unlockItems", _unlockItems)("itemsParentCg", _itemsParentCg)("unlockedItem", _unlockedItem);
    fields("itemsScrollRect", _itemsScrollRect)("itemsParentRect", _itemsParentRect);
    fields("timeDelaySpawnEachItem", _timeDelaySpawnEachItem)("timeDelayScroll", _timeDelayScroll);
    fields("timeScroll", _timeScroll)("avatarInUnlockedItemPos", _avatarInUnlockedItemPos);

    fields("unlockFoods", _unlockFoods)("foodParentCg", _foodParentCg)("foodSprites", _foodSprites);
    fields("centerFoodImg", _centerFoodImg)("leftFoodImg", _leftFoodImg)("rightFoodImg", _rightFoodImg);
    fields("leftControlPointRect", _leftControlPointRect)("rightControlPointRect", _rightControlPointRect);
    fields("avatarInUnlockedFoodPos", _avatarInUnlockedFoodPos);
}

void UnlockScreen::OnCreate()
{
    _btnContinue->clicked.Connect(this, &UnlockScreen::OnClickBtnContinue);
}

Tween UnlockScreen::FadeTo(float alpha) const
{
    return _screenCg->TweenAlpha(alpha, _timeFadeScreen, Ease::InOutSine);
}

// Days 3 and 4 bring a pair, the other dish days a single one. Sprites are taken in day order: day
// 2 the first, day 3 indices 1 and 2, day 4 indices 3 and 4, day 5 the last. A list too short for
// a pair makes at() throw.
Routine UnlockScreen::ShowUnlockedFood(int day)
{
    const bool isPair = day > FIRST_DISH_DAY && day < LAST_DISH_DAY;
    _centerFoodImg->SetNodeActive(!isPair);
    _leftFoodImg->SetNodeActive(isPair);
    _rightFoodImg->SetNodeActive(isPair);
    if (isPair) {
        _leftFoodImg->SetSprite(_foodSprites.at(2 * day - 5));
        _rightFoodImg->SetSprite(_foodSprites.at(2 * day - 4));
    } else {
        _centerFoodImg->SetSprite(day == LAST_DISH_DAY ? _foodSprites.back() : _foodSprites.front());
    }

    co_await FadeTo(1);
    co_await Wait::Seconds(PAUSE_AFTER_FADE);
    co_await ShowBtnContinue();
}

Routine UnlockScreen::ShowListUnlockedItem(int day)
{
    co_await FadeTo(1);
    Sounds().PlaySound("Result");

    const std::vector<Asset<Sprite>> pictures = Db().progress.unlockItemByDayData.GetListUnlockedItemSprites(day);
    // Matches the pictures index for index, even if _listUnlockedItems still holds older cells.
    std::vector<Ref<UnlockedItem>> cells;
    while (cells.size() < pictures.size()) {
        _listUnlockedItems.push_back(ObjectPoolManager::SpawnObject(*_unlockedItem, _itemsParentRect));
        cells.push_back(_listUnlockedItems.back()->Get<UnlockedItem>());
        // All cells are spawned at scale 0 before the first is shown, so the content has its full
        // length when the scroll begins.
        cells.back()->Hide();
    }
    // Runs beside the loop below, so the list scrolls while cells are still appearing.
    After(_timeDelayScroll, {this, &UnlockScreen::ScrollToBottom});

    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i]->Show(pictures[i]);
        co_await Wait::Seconds(_timeDelaySpawnEachItem);
    }
    // Ends any scroll still running and puts the list at its bottom before the button appears.
    _itemsScrollRect->KillTweens();
    _itemsScrollRect->SetNormalizedY(0);
    co_await ShowBtnContinue();
}

void UnlockScreen::ScrollToBottom()
{
    // The new cells change the content's size, so the layout is brought up to date before
    // scrolling.
    Layout::Refresh(*_itemsParentRect);
    _itemsScrollRect->TweenNormalizedY(0, _timeScroll, Ease::OutQuad);
}

// Takes 0.25 + 0.2625 + 0.15 = 0.6625 s, growing to 1.2 and settling at 1. Touches are accepted
// only after that.
Routine UnlockScreen::ShowBtnContinue()
{
    Node& button = _btnContinue->GetNode();
    _btnContinue->SetEnabled(false);
    button.SetScale(0);
    co_await button.TweenScale(BUTTON_OVERSHOOT, BUTTON_GROW_SECONDS, Ease::InOutSine).Delay(BUTTON_DELAY);
    co_await button.TweenScale(1, BUTTON_SETTLE_SECONDS, Ease::InOutSine);
    _screenCg->SetTakesTouches(true);
    _btnContinue->SetEnabled(true);
}

void UnlockScreen::OnClickBtnContinue()
{
    // MakeFlightTarget needs the home screen's Live button, so without a home screen the tap is
    // ignored.
    if (!Ui().homeScr)
        return;
    _screenCg->SetInteractable(false);
    if (!BringsDishes()) {
        FadeTo(0).OnComplete(this, [this] { SetNodeActive(false); });
        return;
    }
    // Lets the dishes stay visible while the group around them fades to zero.
    _itemsParentCg->SetIgnoresParents(true);
    _foodParentCg->SetIgnoresParents(true);
    FadeTo(0).OnComplete(this, &UnlockScreen::FlyFoods);
}

void UnlockScreen::FlyFoods()
{
    const float seconds = _timeFadeScreen * FLIGHT_SHARE_OF_FADE;
    const Action landed{this, &UnlockScreen::ReturnToHome};
    // ShowUnlockedFood left the centre image active only for a single dish, so its state tells
    // which flight to play.
    if (const Image& food = *_centerFoodImg; food.IsNodeActive()) {
        FlightOf(food).MoveCenterUi(food.GetBox(), MakeFlightTarget("CenterEmptyUIObject", food), seconds, landed);
        return;
    }
    const Image &left = *_leftFoodImg, &right = *_rightFoodImg;
    FlightOf(left).MoveUi(left.GetNode(), MakeFlightTarget("LeftEmptyUIObject", left), *_leftControlPointRect, seconds,
                          {});
    // Both flights last equally long, and only this one carries the landing action, so
    // ReturnToHome runs once for a pair.
    FlightOf(right).MoveUi(right.GetNode(), MakeFlightTarget("RightEmptyUIObject", right), *_rightControlPointRect,
                           seconds, landed);
}

// Creates an empty box beside the dish, at the Live button's world position and with scale 0, for
// the flight to end on.
Box& UnlockScreen::MakeFlightTarget(std::string name, const Image& food) const
{
    Box& target = *Box::Create(std::move(name), food.GetNode().Parent());
    target.SetWorldPosition(Ui().homeScr->btnLive->GetNode().WorldPosition());
    target.SetScale(0);
    return target;
}

void UnlockScreen::ReturnToHome()
{
    SetNodeActive(false);
    HomeScreen* home = Ui().homeScr.Get();
    if (!home)
        return;
    home->ShowFeaturePopup();
    // The delay runs on the home screen because this node has just been switched off.
    home->After(HOME_OPENS_AFTER, {home, [home] {
                                       home->ActiveAllClickEventInHome(true);
                                       home->EnableBtnRubHead(true);
                                   }});
}

} // namespace CoreUI
