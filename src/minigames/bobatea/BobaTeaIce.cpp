#include "minigames/bobatea/BobaTeaIce.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace GamePlay {

void BobaTeaIce::OnContactEnter(Collider& other)
{
    // Another cube hears of the same contact, and stops itself.
    const std::string& tag = other.GetNode().Tag();
    if (tag == "Ice" || tag == "Cup" || tag == "Topping")
        GetNode().Get<Body>()->SetVelocity(Vec2(0));
}

} // namespace GamePlay
