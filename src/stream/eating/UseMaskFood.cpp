#include "stream/eating/UseMaskFood.h"

#include "core/data/DataBaseManager.h"
#include "engine/content/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/flow/UIManager.h"

namespace GamePlay {

namespace {

// The plate sinks a little for each unit by which the interface is wider than designed.
constexpr float DESIGN_WIDTH = 1080;
constexpr float PLATE_SINK = 1.5f / 10000;

// The plate is fitted to the interface's width: on a screen narrower than 9:16 it keeps the table's own scale, and on a
// wider one it keeps its size while the table stretches.
float PlateScale()
{
    return 1 / (Ui().UI_Width / DESIGN_WIDTH);
}

void ShowDish(BiteView& view, const UseMaskFoodInfos& infos)
{
    view.SetPicture(infos.foodSprite);
    view.SetBites(infos.useMaskInfos->masksSprite, infos.useMaskInfos->outlineMasksSprite, infos.outlineColor);
    view.GetNode().SetPosition(infos.foodLocalPos);
    // By the fit factor for a picture that shrank with the kitchen on a narrow screen; one that was not shrunk is
    // fitted as its plate is, so that it sits on it at every shape.
    view.GetNode().SetScale(infos.foodLocalScale * Db().mul() * infos.foodShrink / Ui().NarrowFit());
}

} // namespace

void ClickedUseMaskFood::Create(const UseMaskFoodInfos& infos)
{
    _isLifted = infos.food == GameplayName::Burger;
    ShowDish(*_biteView, infos);

    _dishSr->SetSprite(infos.useMaskInfos->dishSprite);
    _dishSr->GetNode().SetScale(PlateScale());
    _dishSr->GetNode().SetPosition({0, -(Ui().UI_Width - DESIGN_WIDTH) * PLATE_SINK});
}

void ClickedUseMaskFood::Show(int eatenTimes)
{
    _eatenTimes = eatenTimes;
    SetNodeActive(true);
    _biteView->UpdateMaskedStatus(eatenTimes);
    SetTouchable(eatenTimes < _biteView->BiteCount());
}

void ClickedUseMaskFood::Hide()
{
    SetTouchable(false);
    if (_isLifted)
        ClickedFood::Hide();
    else
        _biteView->UpdateMaskedStatus(_eatenTimes + 1);
}

void ClickedUseMaskFood::Describe(Fields& fields)
{
    ClickedFood::Describe(fields);
    fields("dishSr", _dishSr)("biteView", _biteView);
}

void MovedUseMaskFood::Create(const UseMaskFoodInfos& infos)
{
    _isSpoonful = infos.food != GameplayName::Burger;
    if (_isSpoonful)
        _biteView->SetPicture(infos.spoonSprite);
    else
        ShowDish(*_biteView, infos);
}

void MovedUseMaskFood::Show(int eatenTimes, GameplayName food)
{
    SetTouchable(true);
    if (!_isSpoonful)
        _biteView->UpdateMaskedStatus(eatenTimes);
    MovedFood::Show(eatenTimes, food);
}

void MovedUseMaskFood::ShowBite(int eatenTimes)
{
    if (_isSpoonful)
        Hide();
    else
        _biteView->UpdateMaskedStatus(eatenTimes);
}

void MovedUseMaskFood::Describe(Fields& fields)
{
    MovedFood::Describe(fields);
    fields("biteView", _biteView);
}

void UseMaskFood::Create(const UseMaskFoodInfos& infos)
{
    _infos = infos;
    if (!_infos.spoonSprite)
        _infos.spoonSprite = _plainSpoon.spoonSprite;
    if (_infos.outlineColor.a == 0)
        _infos.outlineColor = _plainSpoon.outlineColor;
    if (!_infos.useMaskInfos || _infos.useMaskInfos->masksSprite.empty()) {
        _infos.useMaskInfos = &_plainDish;
        _infos.foodLocalPos = _plainDish.foodLocalPos;
        _infos.foodLocalScale = _plainDish.foodLocalScale;
    }
    _clickedUseMaskFood->Create(_infos);
    _movedUseMaskFood->Create(_infos);
    ShowOnTable();
}

void UseMaskFood::Describe(Fields& fields)
{
    fields("clickedUseMaskFood", _clickedUseMaskFood)("movedUseMaskFood", _movedUseMaskFood);
    fields("plainDish", _plainDish)("plainSpoon", _plainSpoon);
}

} // namespace GamePlay
