#include "stream/overlay/FeedingHint.h"

#include "engine/base/Time.h"
#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"
#include "stream/eating/EatingTable.h"
#include "stream/eating/GamePlayFood.h"
#include "stream/eating/InnerMouth.h"
#include "ui/flow/UIManager.h"
#include "ui/guides/SwipeFoodGuide.h"

#include <algorithm>

namespace CoreUI {

namespace {

constexpr Vec2 BELOW_THE_MOUTH{0, -0.5f};

} // namespace

void FeedingHint::Restart()
{
    Hide();
    ResetWait();
    _mouths = Scene::FindAll<InnerMouth>();
}

void FeedingHint::ShowOnNextFood()
{
    if (IsShowing())
        return;
    if (const Ref<Node> food = Eating().GetCurrentFoodToShowTut())
        ShowFrom(*food);
    Ui().character.CharacterPlayEmotionSad();
}

// What is carried keeps its distance from the finger, and a spoonful rides well above it: the hand ends where the
// finger brings the carried part just below the mouth, so that a player who follows it sees the food eaten.
void FeedingHint::ShowFrom(const Node& food)
{
    if (IsShowing() || _mouths.empty())
        return;
    const Vec2 foodPos = food.WorldPosition();
    const Ref<GamePlayFood> played = food.Get<GamePlayFood>();
    const Vec2 carriedAboveFinger = played ? played->LiftedPosition() - foodPos : Vec2(0);
    _swipeFoodGuide->Show(foodPos, _mouths.front()->GetNode().WorldPosition() + BELOW_THE_MOUTH - carriedAboveFinger);
}

void FeedingHint::ShowAlong(Vec2 foodPos, Vec2 fingerAtMouth)
{
    if (IsShowing() || _mouths.empty())
        return;
    _swipeFoodGuide->Show(foodPos, fingerAtMouth);
}

void FeedingHint::Hide()
{
    if (!IsShowing())
        return;
    _swipeFoodGuide->Hide(true);
    ResetWait();
}

bool FeedingHint::IsShowing() const
{
    return _swipeFoodGuide->IsNodeActive();
}

void FeedingHint::Describe(Fields& fields)
{
    fields("swipeFoodGuide", _swipeFoodGuide)("maxWaitTimeTut", _maxWaitTimeTut);
}

void FeedingHint::OnFrame()
{
    if (!IsPlayerIdle())
        return;
    _realWaitTimeTut += Time::Delta();
    if (_realWaitTimeTut >= _maxWaitTimeTut)
        ShowOnNextFood();
}

bool FeedingHint::IsPlayerIdle() const
{
    if (Ui().mukbangInMode == MukbangInMode::MiniMart || Eating().isHoldingFood || Eating().HasEatenAll())
        return false;
    return !_mouths.empty() &&
           std::ranges::none_of(_mouths, [](const Ref<InnerMouth>& mouth) { return mouth->IsEating(); });
}

} // namespace CoreUI
