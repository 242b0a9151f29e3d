#include "engine/physics/Collider.h"
#include "pilot/bot/Bot.h"
#include "stream/eating/EatingTable.h"
#include "stream/eating/FoodDriver.h"
#include "stream/eating/GamePlayFood.h"
#include "ui/flow/UIManager.h"

#include "core/character/SkeletonAnimController.h"

using namespace GamePlay;

namespace {

constexpr float POP_SECONDS = 0.3f;
constexpr float MOST_SECONDS_AT_THE_MOUTH = 10;

// The one that can be pressed while the food rests, and the one that is carried while it is held.
Ref<Collider> ActiveCollider(const GamePlayFood& food)
{
    for (const Ref<Collider>& collider : food.GetNode().GetAllInChildren<Collider>())
        if (collider->IsActive())
            return collider;
    return {};
}

// One trip: the next food goes to the mouth, and stays there for as long as there is something in the hand.
void FeedTheStreamer(Bot& bot, FoodDriver& driver)
{
    const Ref<Node> next = Eating().GetCurrentFoodToShowTut();
    if (!driver.canReceiveClickEvent || !next)
        return;
    const Ref<GamePlayFood> food = next->GetInChildren<GamePlayFood>();
    const Ref<Collider> resting = ActiveCollider(*food);
    if (!resting)
        return;

    const Vec2 finger = resting->WorldBounds().Center();
    bot.Press(finger);
    bot.GetPilot().StepSeconds(POP_SECONDS);
    if (const Ref<Collider> carried = ActiveCollider(*food); carried && food->IsPressed()) {
        const Vec2 mouth = Ui().characterAnim->GetNode().Child(0).WorldPosition();
        bot.Slide(finger + mouth - carried->WorldBounds().PointAt({0.5f, 0.9f}));
        bot.WaitFor([&] { return !carried || !carried->IsActive(); }, MOST_SECONDS_AT_THE_MOUTH);
    }
    bot.Release();
}

const Move EATING(Move::Screen, FeedTheStreamer);

} // namespace
