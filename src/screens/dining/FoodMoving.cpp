/*
 * Moves one conveyor cell. OnCreate() works out the heights at which it is off the screen, Init()
 * gives it a dish and releases it, and from then on OnFrame() steps it or sends it round.
 */
#include "screens/dining/FoodMoving.h"

#include "engine/content/Fields.h"
#include "engine/scene/Box.h"
#include "screens/dining/FoodOnShelf.h"
#include "ui/flow/UIManager.h"

namespace CoreUI {

void FoodMoving::OnCreate()
{
    // Measured from the middle of the screen: a cell 300 high on a UI 1920 high gives 150 + 960 +
    // 1 = 1111, just past the edge.
    _highestPosY = GetBox().Size().y / 2 + Ui().UI_Height / 2 + 1;
    _lowestPosY = -_highestPosY;
}

void FoodMoving::Init(int id, MoveDirection direction, int totalFood)
{
    _foodId = id;
    _direction = direction;
    // Has to match the number of cells in the column, because the wrap distance is multiplied by
    // it.
    _numberTotalFoodMoving = totalFood;
    _canMove = true;
    foodOnShelf->Show(id);
}

void FoodMoving::OnFrame()
{
    if (!_canMove)
        return;
    Box& box = GetBox();
    Vec2 position = box.AnchoredPosition();
    const float height = box.Size().y;
    const auto total = static_cast<float>(_numberTotalFoodMoving);
    // The two wraps differ by design: the spacing they leave is put right when the next cell wraps.
    if (_direction == MoveDirection::BottomToTop) {
        if (position.y < _highestPosY)
            position.y += speed;
        else
            position.y -= height * total;
    } else {
        if (position.y > _lowestPosY)
            position.y -= speed;
        else
            position.y += (height - speed) * total;
    }
    box.SetAnchoredPosition(position);
}

void FoodMoving::Describe(Fields& fields)
{
    fields("foodOnShelf", foodOnShelf)("speed", speed);
}

} // namespace CoreUI
