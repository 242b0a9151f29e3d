#include "stream/overlay/FeedingHint.h"

#include "engine/base/Time.h"
#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"
#include "stream/eating/EatingTable.h"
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
        ShowFrom(food->WorldPosition());
    Ui().character.CharacterPlayEmotionSad();
}

void FeedingHint::ShowFrom(Vec2 foodPos)
{
    if (IsShowing() || _mouths.empty())
        return;
    _swipeFoodGuide->Show(foodPos, _mouths.front()->GetNode().WorldPosition() + BELOW_THE_MOUTH);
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
