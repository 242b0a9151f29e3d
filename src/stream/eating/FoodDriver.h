#pragma once

#include "core/foundation/Config.h"
#include "core/foundation/Namespaces.h"
#include "engine/scene/Component.h"

namespace GamePlay {

class GamePlayFood;

// Turns the finger into pressing, carrying and releasing the foods whose colliders have one tag.
// A food that is still held when input is switched off is put back.
class FoodDriver : public Component {
public:
    bool canReceiveClickEvent = false;

    void ActiveCanClickInFood(bool isActive) { canReceiveClickEvent = isActive; }

protected:
    explicit FoodDriver(std::string_view foodTag) : _foodTag(foodTag) {}

    void OnFrame() override;

private:
    void Press();
    void Release();

    std::string_view _foodTag;
    Ref<GamePlayFood> _gpFood;
    // From the finger to what it carries.
    Vec2 _distance{0};
};

// The driver of the cooked dishes.
class MukbangGamePlay : public FoodDriver {
public:
    MukbangGamePlay() : FoodDriver(CONFIG::MainFoodTag) {}
};

// The driver of the restaurant's dishes, in dining and beside the cooked ones.
class DinningMukbangGamePlay : public FoodDriver {
public:
    DinningMukbangGamePlay() : FoodDriver(CONFIG::DinningFoodTag) {}
};

} // namespace GamePlay
