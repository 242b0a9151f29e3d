/*
 * Polls the pointer each frame and passes it on to at most one held food, as a press, a move or a
 * release.
 */
#include "stream/eating/FoodDriver.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Pointer.h"
#include "stream/eating/GamePlayFood.h"

namespace GamePlay {

void FoodDriver::OnFrame()
{
    if (!canReceiveClickEvent || !Pointer::IsHeld())
        Release();
    else if (Pointer::WentDown())
        Press();
    else if (_gpFood)
        _gpFood->Moving(Pointer::WorldPosition() + _distance);
}

void FoodDriver::Press()
{
    const Ref<Collider> hit = Physics::PressableAt(Pointer::WorldPosition());
    if (!hit || hit->GetNode().Tag() != _foodTag)
        return;
    _gpFood = hit->GetNode().GetInParents<GamePlayFood>();
    _gpFood->OnClickedDownEvent();
    // Read after the press, which may change what is carried. Keeping this offset stops the food
    // from jumping to the finger.
    _distance = _gpFood->CarriedPosition() - Pointer::WorldPosition();
}

void FoodDriver::Release()
{
    if (const Ref<GamePlayFood> food = std::exchange(_gpFood, {}))
        food->OnClickedUpEvent();
}

} // namespace GamePlay
