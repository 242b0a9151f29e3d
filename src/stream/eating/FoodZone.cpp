/*
 * Tracks one carried food by the collider it entered with, and notifies the subclass.
 */
#include "stream/eating/FoodZone.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "stream/eating/GamePlayFood.h"

namespace GamePlay {

void FoodZone::OnTriggerEnter(Collider& other)
{
    if (other.GetNode().Tag() != _foodTag)
        return;
    const Ref<GamePlayFood> food = other.GetNode().GetInParents<GamePlayFood>();
    if (!food || !food->IsPressed())
        return;
    _food = food;
    _collider = &other;
    OnFoodEnter();
}

void FoodZone::OnTriggerExit(Collider& other)
{
    // Foods that were ignored on entry also leave, and must not clear the one remembered here.
    if (&other != _collider)
        return;
    _food = {};
    _collider = nullptr;
    OnFoodExit();
}

} // namespace GamePlay
