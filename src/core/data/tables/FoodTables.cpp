/*
 * Describes the tables for eating and finds the entry that fits a dish, a food id or a chosen
 * option. The lookups return pointers into the tables, which must outlive their use. A miss is
 * logged and gives null, so callers have to check the result.
 */
#include "core/data/tables/FoodTables.h"

#include "core/data/tables/Lookup.h"
#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"

namespace DataCore {

void SpoonInfos::Describe(Fields& fields)
{
    fields("optionId", optionId)("spoonSprite", spoonSprite)("outlineColor", outlineColor);
    fields("animEatNoodleName", animEatNoodleName);
}

void UseMaskInfos::Describe(Fields& fields)
{
    fields("food", food)("howToEat", howToEat)("foodLocalPos", foodLocalPos)("foodLocalScale", foodLocalScale);
    fields("dishSprite", dishSprite)("masksSprite", masksSprite)("outlineMasksSprite", outlineMasksSprite);
    fields("stepToGetSpoonData", stepToGetSpoonData)("spoonsInfos", spoonsInfos);
}

// Picks the spoon by what the player chose while cooking. If the dish names step 2 and the choice
// made there has index 3, the spoon with optionId 3 is returned.
const SpoonInfos* UseMaskData::GetSpoonInfos(GameplayName food,
                                             const std::vector<OptionChosenData>& listOptionChosen) const
{
    // Option 0 is assumed when the deciding step is not among the choices.
    int optionIndex = 0;
    for (const UseMaskInfos& dish : useMasksInfos) {
        if (dish.food != food)
            continue;
        if (const auto* chosen = FindBy(listOptionChosen, &OptionChosenData::step, dish.stepToGetSpoonData))
            optionIndex = chosen->index;
        // Without a matching spoon the search goes on to further entries for the same food, and
        // the error is logged only after the last.
        if (const auto* spoon = FindBy(dish.spoonsInfos, &SpoonInfos::optionId, optionIndex))
            return spoon;
    }
    Log::Error("Has error in spoon data");
    return nullptr;
}

void UseMaskData::Describe(Fields& fields)
{
    fields("useMasksInfos", useMasksInfos);
}

void DinningFoodInfos::Describe(Fields& fields)
{
    fields("id", id)("dishSprite", dishSprite)("foodSprite", foodSprite);
    fields("typePrice", typePrice)("priceMoney", priceMoney);
    fields("howToEat", howToEat)("disappearFood", disappearFood)("food", food);
    fields("foodMaskSprite", foodMaskSprite)("masksSprite", masksSprite)("outlineMasksSprite", outlineMasksSprite);
    fields("lineColor", lineColor)("maxTimeDrinking", maxTimeDrinking)("initDrinkSize", initDrinkSize);
}

void EatingFoodAnim::Describe(Fields& fields)
{
    fields("typeEatingAnim", typeEatingAnim)("eatAnimName", eatAnimName)("drinkAnimName", drinkAnimName);
    fields("emotionAfterEatAnimName", emotionAfterEatAnimName);
}

// The id comes from the dining table's own entries and is unrelated to GameplayName.
const DinningFoodInfos* DinningFoodData::GetInfosById(int idFood) const
{
    const auto* infos = FindBy(dinningFoodsInfos, &DinningFoodInfos::id, idFood);
    if (!infos)
        Log::Error("Don't have data of food has id = {}", idFood);
    return infos;
}

const EatingFoodAnim* DinningFoodData::GetAnimsByTypeEating(const DinningFoodInfos& foodInfos) const
{
    // Matches on the entry's food field, not on howToEat, so each value used there needs an entry
    // in eatingFoodAnims.
    const auto* anims = FindBy(eatingFoodAnims, &EatingFoodAnim::typeEatingAnim, foodInfos.food);
    if (!anims)
        Log::Error("Don't have data of anim eating food has type = {}", EnumName(foodInfos.food));
    return anims;
}

void DinningFoodData::Describe(Fields& fields)
{
    fields("dinningFoodsInfos", dinningFoodsInfos)("eatingFoodAnims", eatingFoodAnims);
}

void DonatedMoneyPercent::Describe(Fields& fields)
{
    // Passes the bounds, the multiplier and the money on as they are; nothing here checks that
    // minPercent lies below maxPercent.
    fields("minPercent", minPercent)("maxPercent", maxPercent)("multi", multi)("money", money);
}

void DonatedMoneyInDiningMukbagnData::Describe(Fields& fields)
{
    fields("donatedMoneyPercents", donatedMoneyPercents);
}

} // namespace DataCore
