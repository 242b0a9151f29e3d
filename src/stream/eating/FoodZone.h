#pragma once

#include "core/foundation/Namespaces.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace GamePlay {

class GamePlayFood;

// A trigger on the streamer's face that knows which carried food of one tag is in it.
// Foods that merely stand within its reach do not count.
class FoodZone : public Component, public ContactListener {
protected:
    explicit FoodZone(std::string_view foodTag) : _foodTag(foodTag) {}

    const Ref<GamePlayFood>& FoodInZone() const { return _food; }
    virtual void OnFoodEnter() = 0;
    virtual void OnFoodExit() = 0;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    std::string_view _foodTag;
    Ref<GamePlayFood> _food;
    // Only compared: it may be on its way out of the scene by the time it leaves.
    const Collider* _collider = nullptr;
};

} // namespace GamePlay
