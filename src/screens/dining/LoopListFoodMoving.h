#pragma once

#include "core/data/tables/FoodTables.h"
#include "screens/dining/FoodMoving.h"

class Template;

namespace CoreUI {

// One endless column of the conveyor, built once from its foods.
class LoopListFoodMoving : public Component {
public:
    MoveDirection direction = MoveDirection::TopToBottom;

    void SpawnListFood(const std::vector<DinningFoodInfos>& foods);
    const std::vector<Ref<FoodMoving>>& Cells() const { return _cells; }

    void Describe(Fields& fields) override;

private:
    Asset<Template> _foodMovingPrefab;
    Ref<Node> _contentTf;
    std::vector<Ref<FoodMoving>> _cells;
};

} // namespace CoreUI
