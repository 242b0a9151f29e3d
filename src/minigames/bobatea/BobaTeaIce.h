#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace GamePlay {

// An ice cube in the cup. It stops dead against the cup, the topping and other cubes,
// so that a long fall never throws anything out.
class BobaTeaIce : public Component, public ContactListener {
public:
    void OnContactEnter(Collider& other) override;
};

} // namespace GamePlay
