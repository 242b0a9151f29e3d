#pragma once

#include "core/foundation/Namespaces.h"
#include "engine/scene/Component.h"

namespace CoreUI {

class FoodOnShelf;

enum class MoveDirection { TopToBottom, BottomToTop };

// One cell of a conveyor: it moves a fixed step each frame and, once it has left the screen, comes back at the far
// end of its column.
class FoodMoving : public Component {
public:
    Ref<FoodOnShelf> foodOnShelf;
    float speed = 2;

    void Init(int id, MoveDirection direction, int totalFood);
    int FoodId() const { return _foodId; }
    float HighestPosY() const { return _highestPosY; }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    float _highestPosY = 0;
    float _lowestPosY = 0;
    int _foodId = 0;
    bool _canMove = false;
    MoveDirection _direction = MoveDirection::TopToBottom;
    int _numberTotalFoodMoving = 0;
};

} // namespace CoreUI
