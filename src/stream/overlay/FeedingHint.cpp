#include "stream/overlay/FeedingHint.h"

#include "engine/base/Time.h"
#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"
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
}

void FeedingHint::ShowOnNextFood()
{
    if (IsShowing())
        return;
    Ui().character.CharacterPlayEmotionSad();
}

void FeedingHint::ShowFrom(Vec2 foodPos)
{
    if (IsShowing())
        return;
    _swipeFoodGuide->Show(foodPos, BELOW_THE_MOUTH);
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
    return false;
}

} // namespace CoreUI
