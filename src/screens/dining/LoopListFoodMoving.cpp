/*
 * Stacks one cell for each food, a cell's height apart around the middle of the column, and gives
 * each cell its food, the direction and the length of the column.
 */
#include "screens/dining/LoopListFoodMoving.h"

#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/scene/Box.h"

namespace CoreUI {

void LoopListFoodMoving::SpawnListFood(const std::vector<DinningFoodInfos>& foods)
{
    // Built once: a screen shown again keeps its column.
    if (!_cells.empty())
        return;
    const int count = static_cast<int>(foods.size());
    const int half = count / 2;
    for (int i = 0; i < count; ++i) {
        const Ref<FoodMoving> cell = _foodMovingPrefab->Instantiate<FoodMoving>(_contentTf);
        Box& box = cell->GetBox();
        // Halving in whole numbers puts cell `half` at zero: five foods lie from -2 to 2 heights,
        // four from -2 to 1.
        box.SetAnchoredPosition({0, box.Size().y * static_cast<float>(i - half)});
        cell->Init(foods[i].id, direction, count);
        _cells.push_back(cell);
    }
}

void LoopListFoodMoving::Describe(Fields& fields)
{
    fields("foodMovingPrefab", _foodMovingPrefab)("contentTf", _contentTf)("direction", direction);
}

} // namespace CoreUI
