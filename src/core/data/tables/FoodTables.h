#pragma once

#include "core/data/tables/GameplayData.h"

namespace DataCore {

enum class TypeHowToEat { ByCrockery, ByHand, ByStraw };
enum class TypePrice { Cheap, Expensive };
// Bites are cut by masks, pieces vanish one by one, or a drink's level falls.
enum class TypeDisappearFoodAfterEat { UseMask, DisappearOption, FillOff };

// The spoonful that one option of a dish is eaten with.
struct SpoonInfos {
    int optionId = 0;
    Asset<Sprite> spoonSprite;
    Color outlineColor;
    std::string animEatNoodleName;

    void Describe(Fields& fields);
};

// How the picture of a cooked dish lies on its plate and loses its bites.
struct UseMaskInfos {
    GameplayName food = GameplayName::Unknown;
    TypeHowToEat howToEat = TypeHowToEat::ByCrockery;
    Vec2 foodLocalPos{0};
    Vec2 foodLocalScale{1};
    Asset<Sprite> dishSprite;
    std::vector<Asset<Sprite>> masksSprite;
    std::vector<Asset<Sprite>> outlineMasksSprite;
    // The step whose chosen option picks the spoon.
    int stepToGetSpoonData = 0;
    std::vector<SpoonInfos> spoonsInfos;

    void Describe(Fields& fields);
};

// In all these tables, a look-up that finds nothing logs an error and gives none.
struct UseMaskData {
    std::vector<UseMaskInfos> useMasksInfos;

    const SpoonInfos* GetSpoonInfos(GameplayName food, const std::vector<OptionChosenData>& listOptionChosen) const;

    void Describe(Fields& fields);
};

// A dish of the restaurant.
struct DinningFoodInfos {
    int id = 0;
    Asset<Sprite> dishSprite;
    Asset<Sprite> foodSprite;
    TypePrice typePrice = TypePrice::Cheap;
    int priceMoney = 0;
    TypeHowToEat howToEat = TypeHowToEat::ByCrockery;
    TypeDisappearFoodAfterEat disappearFood = TypeDisappearFoodAfterEat::UseMask;
    // The cooked dish that it is eaten like.
    GameplayName food = GameplayName::Unknown;
    float maxTimeDrinking = 0;
    Asset<Sprite> foodMaskSprite;
    std::vector<Asset<Sprite>> masksSprite;
    std::vector<Asset<Sprite>> outlineMasksSprite;
    Color lineColor;
    Vec2 initDrinkSize{0};

    void Describe(Fields& fields);
};

struct EatingFoodAnim {
    GameplayName typeEatingAnim = GameplayName::Unknown;
    std::string eatAnimName;
    std::string drinkAnimName;
    std::string emotionAfterEatAnimName;

    void Describe(Fields& fields);
};

struct DinningFoodData {
    std::vector<DinningFoodInfos> dinningFoodsInfos;
    std::vector<EatingFoodAnim> eatingFoodAnims;

    const DinningFoodInfos* GetInfosById(int idFood) const;
    const EatingFoodAnim* GetAnimsByTypeEating(const DinningFoodInfos& foodInfos) const;

    void Describe(Fields& fields);
};

// When a draw from [0, 100) falls in [minPercent, maxPercent), a finished food earns `money` + `multi` times its price.
struct DonatedMoneyPercent {
    int minPercent = 0;
    int maxPercent = 0;
    float multi = 0;
    int money = 0;

    void Describe(Fields& fields);
};

struct DonatedMoneyInDiningMukbagnData {
    std::vector<DonatedMoneyPercent> donatedMoneyPercents;

    void Describe(Fields& fields);
};

} // namespace DataCore
