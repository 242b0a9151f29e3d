#pragma once

#include "stream/eating/BittenFood.h"
#include "stream/eating/FoodRecords.h"

class SpriteRenderer;

namespace GamePlay {

// A stick and the fruits on it, which go from the top down.
struct Skewer {
    Ref<SpriteRenderer> dishSr;
    std::vector<Ref<Node>> listOptionObj;

    void Create(const TanghuluFoodInfos& infos);
    // Fruit `index` counts from 0, and draws over those below it.
    void CreateOption(int index, const OptionInTanghuluInfos& info);
    void ShowBites(int eatenTimes) const;
};

// The skewer in its stand. Nothing of it is left there after the last fruit.
class ClickedTanghuluFood : public ClickedFood {
public:
    Skewer skewer;

    void Show(int eatenTimes) override;
    void Describe(Fields& fields) override;
};

// The skewer in the hand.
class MovedTanghuluFood : public MovedFood {
public:
    Skewer skewer;

    void Show(int eatenTimes, GameplayName food) override;
    void Describe(Fields& fields) override;

protected:
    void ShowBite(int eatenTimes) override { skewer.ShowBites(eatenTimes); }
};

// A skewer of sugar-coated fruit on the table.
// Each bite takes one fruit.
class TanghuluFood : public BittenFood {
public:
    void Create(const TanghuluFoodInfos& infos);

    GameplayName Kind() const override { return GameplayName::Tanghulu; }
    int BiteCount() const override { return static_cast<int>(_movedTanghuluFood->skewer.listOptionObj.size()); }

    void Describe(Fields& fields) override;

private:
    ClickedFood& Clicked() const override { return *_clickedTanghuluFood; }
    MovedFood& Moved() const override { return *_movedTanghuluFood; }

    Ref<ClickedTanghuluFood> _clickedTanghuluFood;
    Ref<MovedTanghuluFood> _movedTanghuluFood;
};

} // namespace GamePlay
