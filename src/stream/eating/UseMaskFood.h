#pragma once

#include "stream/eating/BiteView.h"
#include "stream/eating/BittenFood.h"
#include "stream/eating/FoodRecords.h"

namespace GamePlay {

// The dish on its plate. A burger is lifted off whole;
// any other dish stays, and is short of the spoonful for as long as that is carried.
class ClickedUseMaskFood : public ClickedFood {
public:
    void Create(const UseMaskFoodInfos& infos);
    void Show(int eatenTimes) override;
    void Hide() override;

    void Describe(Fields& fields) override;

private:
    Ref<SpriteRenderer> _dishSr;
    Ref<BiteView> _biteView;
    bool _isLifted = false;
    int _eatenTimes = 0;
};

// The burger in the hand, which shows each bite,
// or a spoonful of any other dish, which is gone in one.
class MovedUseMaskFood : public MovedFood {
public:
    void Create(const UseMaskFoodInfos& infos);
    void Show(int eatenTimes, GameplayName food) override;

    void Describe(Fields& fields) override;

protected:
    void ShowBite(int eatenTimes) override;

private:
    Ref<BiteView> _biteView;
    bool _isSpoonful = false;
};

// The captured picture of a cooked dish, eaten in as many bites as it has masks.
// Where its record lacks a spoon, a plate or masks, it is served with plain ones.
class UseMaskFood : public BittenFood {
public:
    void Create(const UseMaskFoodInfos& infos);

    GameplayName Kind() const override { return _infos.food; }
    std::string NoodleAnimName() const override { return _infos.animEatNoodleName; }
    int BiteCount() const override { return static_cast<int>(_infos.useMaskInfos->masksSprite.size()); }

    void Describe(Fields& fields) override;

private:
    ClickedFood& Clicked() const override { return *_clickedUseMaskFood; }
    MovedFood& Moved() const override { return *_movedUseMaskFood; }

    Ref<ClickedUseMaskFood> _clickedUseMaskFood;
    Ref<MovedUseMaskFood> _movedUseMaskFood;
    UseMaskInfos _plainDish;
    SpoonInfos _plainSpoon;
    UseMaskFoodInfos _infos;
};

} // namespace GamePlay
