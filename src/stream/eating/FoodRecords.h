#pragma once

#include "core/data/tables/FoodTables.h"

namespace GamePlay {

// A cooked dish on its way to the table, as one picture that loses bites.
// Without a spoon record the spoon, the outline's colour and the noodle animation stay empty.
struct UseMaskFoodInfos {
    GameplayName food = GameplayName::Unknown;
    Asset<Sprite> foodSprite;
    Vec2 foodLocalPos{0};
    Vec2 foodLocalScale{0};
    // How many times smaller than on a 9:16 screen the picture shows the dish.
    float foodShrink = 1;
    Asset<Sprite> spoonSprite;
    // The dish's entry in the use-mask table.
    const UseMaskInfos* useMaskInfos = nullptr;
    Color outlineColor = Color::Black(0);
    std::string animEatNoodleName;
};

// One sugar-coated fruit and its place on the stick.
struct OptionInTanghuluInfos {
    Asset<Sprite> optionSprite;
    Vec2 localPos{0};
};

// A finished skewer on its way to the table. The last fruit is bitten first.
struct TanghuluFoodInfos {
    Asset<Sprite> dishSprite;
    std::vector<OptionInTanghuluInfos> optionsInTanghuluInfos;
};

} // namespace GamePlay
