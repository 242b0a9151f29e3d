/*
 * Builds a skewer of fruits from data and shows it eaten down fruit by fruit. The clicked and the
 * moved food each hold a Skewer of their own, both made from the same infos, and their Show
 * methods hide the eaten fruits through ShowBites.
 */
#include "stream/eating/TanghuluFood.h"

#include "engine/content/Fields.h"
#include "engine/render/SpriteRenderer.h"

namespace GamePlay {

void Skewer::Create(const TanghuluFoodInfos& infos)
{
    for (const OptionInTanghuluInfos& info : infos.optionsInTanghuluInfos)
        CreateOption(static_cast<int>(listOptionObj.size()), info);
}

void Skewer::CreateOption(int index, const OptionInTanghuluInfos& info)
{
    const int number = index + 1;
    const Ref<Node> fruit = Node::Create("Option " + std::to_string(number), dishSr->GetNode());
    fruit->SetPosition(info.localPos);
    const Ref<SpriteRenderer> picture = fruit->Add<SpriteRenderer>();
    picture->SetSprite(info.optionSprite);
    // Each fruit is ordered one above the fruit before it, starting just over the dish's picture.
    picture->SetOrder(dishSr->Order() + number);
    listOptionObj.push_back(fruit);
}

void Skewer::ShowBites(int eatenTimes) const
{
    // Fruits go from the end of the list: of five with two eaten, the first three stay. A count
    // beyond the list hides them all.
    for (int i = 0; i < std::ssize(listOptionObj); ++i)
        listOptionObj[i]->SetActive(i < std::ssize(listOptionObj) - eatenTimes);
}

void ClickedTanghuluFood::Show(int eatenTimes)
{
    if (eatenTimes >= std::ssize(skewer.listOptionObj)) {
        Hide();
        return;
    }
    skewer.ShowBites(eatenTimes);
    PopIn();
}

void ClickedTanghuluFood::Describe(Fields& fields)
{
    ClickedFood::Describe(fields);
    fields("dishSr", skewer.dishSr);
}

void MovedTanghuluFood::Show(int eatenTimes, GameplayName food)
{
    skewer.ShowBites(eatenTimes);
    MovedFood::Show(eatenTimes, food);
}

void MovedTanghuluFood::Describe(Fields& fields)
{
    MovedFood::Describe(fields);
    fields("dishSr", skewer.dishSr);
}

void TanghuluFood::Create(const TanghuluFoodInfos& infos)
{
    // Both skewers get their fruits before the food is shown on the table.
    _clickedTanghuluFood->skewer.Create(infos);
    _movedTanghuluFood->skewer.Create(infos);
    ShowOnTable();
}

void TanghuluFood::Describe(Fields& fields)
{
    fields("clickedTanghuluFood", _clickedTanghuluFood)("movedTanghuluFood", _movedTanghuluFood);
}

} // namespace GamePlay
