/*
 * Shows, hides and animates the looks of a food. A look grows from scale zero and can be touched
 * only once that tween completes. The carried look also holds back the sight of a bite until the
 * teeth close.
 */
#include "stream/eating/FoodViews.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "stream/eating/EatingAnims.h"

namespace GamePlay {

namespace {

constexpr float CARRIED_BURGER_SCALE = 1.35f;

} // namespace

void FoodView::Hide()
{
    // A pop-in that is still running would otherwise complete later and switch the hidden food's
    // collider on again.
    GetNode().KillTweens();
    SetTouchable(false);
    SetNodeActive(false);
}

void FoodView::SetTouchable(bool touchable)
{
    _thisCollider2D->SetEnabled(touchable);
}

void FoodView::PopIn(float scale)
{
    SetNodeActive(true);
    GetNode().SetScale(0);
    GetNode().TweenScale(scale, _appearDuration, Ease::OutBack).OnComplete(this, [this] { SetTouchable(true); });
}

void FoodView::Describe(Fields& fields)
{
    fields("thisCollider2D", _thisCollider2D)("appearDuration", _appearDuration);
}

void MovedFood::Show(int /*eatenTimes*/, GameplayName food)
{
    const bool isBurger = food == GameplayName::Burger;
    // Speed left over from the last carry would push the food off at its first step.
    _follower.velocity = {0, 0};
    GetNode().SetPosition({isBurger ? 0 : _initLocalPos.x, _initLocalPos.y});
    PopIn(isBurger ? CARRIED_BURGER_SCALE : 1);
}

void MovedFood::IsEaten(int eatenTimes)
{
    // On its own timer, which ends with a release: a late bite must not take the next spoonful.
    After(EatingAnims::TEETH_CLOSE, {this, [this, eatenTimes] { ShowBite(eatenTimes); }});
}

void MovedFood::Describe(Fields& fields)
{
    FoodView::Describe(fields);
    fields("initLocalPos", _initLocalPos)("smoothTime", _follower.smoothTime);
}

} // namespace GamePlay
