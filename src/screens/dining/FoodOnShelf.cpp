/*
 * Handles a dish on its cell, under the finger and on the tray. OnPress() has the screen lift it
 * into the drag layer, OnDrag() sets a target, OnFrame() eases the dish towards it, and
 * OnRelease() either chooses the dish or returns it. A chosen dish moves only when the screen has
 * given it a place, and MoveFromTrayToShelf() serves both a missed drop and an undo. _isDragging
 * and _isInTray decide which of these steps may act.
 */
#include "screens/dining/FoodOnShelf.h"

#include "core/data/DataBaseManager.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Time.h"
#include "engine/content/Fields.h"
#include "engine/scene/Box.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/dining/DinningScreen.h"
#include "ui/effects/DraggableUiButton.h"
#include "ui/flow/UIManager.h"

#include <algorithm>

namespace CoreUI {

void FoodOnShelf::OnCreate()
{
    _draggable->SetUpButton({this, &FoodOnShelf::OnPress}, {this, &FoodOnShelf::OnRelease},
                            {this, &FoodOnShelf::OnDrag});
    // Kept before the dish is ever moved to another parent, so that it can be put back in its
    // place on the cell.
    _dishInitAnchorPos = _dishImg->GetBox().AnchoredPosition();
    _isDragging = false;
}

void FoodOnShelf::Show(int idFood)
{
    // A cell is filled once.
    if (!_priceTxt->GetText().empty())
        return;
    _foodInfos = Db().dinningFoodData->GetInfosById(idFood);
    // An unknown id leaves the price empty, so a later call can still fill the cell.
    if (!_foodInfos)
        return;
    _isInTray = false;
    _isFree = Db().milestones.CheckIsFirstTimeBuyFoodInDining();
    _dishImg->GetNode().SetScale(_inShelfScale);
    _dishImg->SetSprite(_foodInfos->dishSprite);
    _dishImg->SetNativeSize();
    _foodImg->SetSprite(_foodInfos->foodSprite);
    _foodImg->SetNativeSize();
    _useFree->SetActive(_isFree);
    _useMoney->SetActive(!_isFree);
    ShowPriceTags(true);
    // The price also marks the cell as filled, so the label has to start out empty in the
    // template.
    _priceTxt->SetNumber(_foodInfos->priceMoney);
}

Node& FoodOnShelf::PriceTag() const
{
    return *(_isFree ? _useFree : _useMoney)->Parent();
}

void FoodOnShelf::ShowPriceTags(bool isShow) const
{
    // The two markers need separate parents. With a shared one, the second call would undo the
    // first.
    _useMoney->Parent()->SetActive(isShow && !_isFree);
    _useFree->Parent()->SetActive(isShow && _isFree);
}

void FoodOnShelf::SetChoosable(bool choosable) const
{
    _draggable->SetEnabled(choosable);
    if (const Ref<Image> image = _btnChoose->Get<Image>())
        image->SetTakesTouches(choosable);
}

Vec2 FoodOnShelf::CanvasPoint(Vec2 worldPos) const
{
    return foodPosInTrayTf->ToLocal(worldPos);
}

void FoodOnShelf::OnPress(const PointerEvent& event)
{
    DinningScreen& screen = *Ui().dinningScr;
    if (screen.CheckTrayIsFullOfFoods() || _isInTray)
        return;
    _isDragging = true;
    // Stays false for a plain tap, which OnRelease() accepts wherever the tray is.
    _hasDragged = false;
    screen.AddFoodFreeInTray(*this, event.position);
}

void FoodOnShelf::Lift(Vec2 pressWorldPos)
{
    ShowPriceTags(false);
    Box& dish = _dishImg->GetBox();
    // Caught on its way back to the cell, it is lifted whole.
    dish.KillTweens();
    dish.SetScale(_inShelfScale);
    // The world position is kept, so the dish does not jump when the drag layer becomes its
    // parent.
    dish.SetParent(foodPosInTrayTf, Keep::World);
    const Vec2 point = CanvasPoint(pressWorldPos);
    // Keeps the grip: with the dish at (40, 10) and the finger at (50, 30) the offset is (-10,
    // -20), so a finger at (100, 30) draws the dish to (90, 10).
    _offset = dish.AnchoredPosition() - point;
    _targetPosition = point;
    dish.SetAnchoredPosition(point + _offset);
}

void FoodOnShelf::OnDrag(const PointerEvent& event)
{
    if (Ui().dinningScr->CheckTrayIsFullOfFoods() || _isInTray || !_isDragging)
        return;
    _hasDragged = true;
    _targetPosition = CanvasPoint(event.position);
}

void FoodOnShelf::OnFrame()
{
    if (!_isDragging)
        return;
    Box& dish = _dishImg->GetBox();
    // The share of the remaining way covered in this frame: a delta of 0.02 and a smoothness of 10
    // give a fifth. The clamp keeps a long frame from overshooting the target.
    const float t = std::clamp(Time::Delta() * _moveSmoothness, 0.f, 1.f);
    dish.SetAnchoredPosition(dish.AnchoredPosition() + (_targetPosition + _offset - dish.AnchoredPosition()) * t);
}

void FoodOnShelf::OnRelease()
{
    DinningScreen& screen = *Ui().dinningScr;
    if (screen.CheckTrayIsFullOfFoods() || _isInTray || !_isDragging)
        return;
    _isDragging = false;
    Sounds().PlaySound("UI");
    if (!_hasDragged || screen.CheckFoodFreeIsInTray(_dishImg->GetNode().WorldPosition()))
        OnClickBtnChoose();
    else
        MoveFromTrayToShelf();
}

void FoodOnShelf::OnClickBtnChoose()
{
    // AddFoodInTray() drops the move when the tray is full, so this has to be known before the
    // dish is made unchoosable.
    if (Ui().dinningScr->CheckTrayIsFullOfFoods())
        return;
    Db().milestones.DoneFirstTimeChooseFoodInDining();
    SetChoosable(false);
    MoveFromShelfToTray({});
}

void FoodOnShelf::MoveFromShelfToTray(const Action& actionOnCompleted)
{
    // The screen runs this step after it has replaced the drag layer in foodPosInTrayTf with a
    // place on the tray, so the parent is read then and not captured now.
    const auto step = [this, actionOnCompleted] {
        _isInTray = true;
        ShowPriceTags(false);
        Box& dish = _dishImg->GetBox();
        dish.KillTweens();
        dish.SetParent(foodPosInTrayTf, Keep::Local);
        dish.SetAnchoredPosition({0, 0});
        dish.SetScale(0);
        dish.TweenScale(_inTrayScale, _timeScaleAppear, Ease::OutBack).OnComplete(this, [this, actionOnCompleted] {
            // A dish taken back in the meantime must not report that it has arrived.
            if (_isInTray)
                actionOnCompleted();
        });
    };
    Ui().dinningScr->AddFoodInTray(*this, {this, step});
}

void FoodOnShelf::MoveFromTrayToShelf()
{
    _isInTray = false;
    // Otherwise OnFrame() would go on pulling the dish towards the last drag target.
    _isDragging = false;
    Box& dish = _dishImg->GetBox();
    dish.SetActive(false);
    // Stops the growth on the tray, which would compete with the one started below.
    dish.KillTweens();
    dish.SetParent(GetNode(), Keep::Local);
    dish.MakeFirstSibling();
    dish.SetScale(0);
    dish.SetAnchoredPosition(_dishInitAnchorPos);

    Node& tag = PriceTag();
    tag.KillTweens();
    tag.SetScale(0);

    dish.SetActive(true);
    // After an undo the dish can be pressed again only when it has grown back to its full size on
    // the shelf.
    dish.TweenScale(_inShelfScale, _timeScaleAppear, Ease::OutBack).OnComplete(this, [this] { SetChoosable(true); });
    tag.SetActive(true);
    tag.TweenScale(1, _timeScaleAppear, Ease::OutBack);
}

void FoodOnShelf::Describe(Fields& fields)
{
    fields("btnChoose", _btnChoose)("draggable", _draggable)("dishImg", _dishImg)("foodImg", _foodImg);
    fields("priceTxt", _priceTxt)("useMoney", _useMoney)("useFree", _useFree);
    fields("inShelfScale", _inShelfScale)("inTrayScale", _inTrayScale)("timeScaleAppear", _timeScaleAppear);
    fields("moveSmoothness", _moveSmoothness);
}

} // namespace CoreUI
