/*
 * Shows what is left of a restaurant dish at rest, either as separate pieces or as a masked
 * picture. For a picture, `ShowUseMaskFood` must come first, since it loads the bites and the
 * count that `HideUseMaskFood` builds on.
 */
#include "stream/eating/ClickedDiningFood.h"

#include "engine/content/Fields.h"
#include "stream/eating/BiteView.h"
#include "stream/eating/DinningFood.h"

namespace GamePlay {

void ClickedDiningFood::Show(const DinningFood& diningFood, int eatenTimes)
{
    if (diningFood.Kind() != GameplayName::Tanghulu)
        return;
    const int count = static_cast<int>(_listOptionObj.size());
    if (eatenTimes >= count) {
        Hide();
        return;
    }
    // Pieces go from the end of the list: with four pieces and one eaten, 0 to 2 stay and 3 is
    // hidden.
    for (int i = 0; i < count; ++i)
        _listOptionObj[i]->SetActive(i < count - eatenTimes);
    PopIn();
}

void ClickedDiningFood::ShowUseMaskFood(const DinningFood& diningFood, int eatenTimes)
{
    const DinningFoodInfos* infos = diningFood.Infos();
    if (!infos)
        return;
    _isLifted = infos->food == GameplayName::Burger;
    _biteView->SetPicture(infos->foodSprite, infos->foodMaskSprite);
    _biteView->SetBites(infos->masksSprite, infos->outlineMasksSprite, infos->lineColor);
    SetTouchable(true);
    if (_isLifted)
        SetNodeActive(true);
    UpdateMaskedStatus(eatenTimes);
    _eatenTimes = eatenTimes;
}

void ClickedDiningFood::UpdateMaskedStatus(int eatenTimes)
{
    _biteView->UpdateMaskedStatus(eatenTimes);
    SetTouchable(eatenTimes < _biteView->BiteCount());
}

void ClickedDiningFood::HideUseMaskFood()
{
    SetTouchable(false);
    // The gap is one bite ahead of the stored count: after two bites the third mask shows. On the
    // last bite's count there is no further mask, and the picture stays as it is.
    if (_isLifted)
        Hide();
    else
        _biteView->UpdateMaskedStatus(_eatenTimes + 1);
}

void ClickedDiningFood::Describe(Fields& fields)
{
    FoodView::Describe(fields);
    fields("listOptionObj", _listOptionObj)("biteView", _biteView);
}

} // namespace GamePlay
