/*
 * Shows one fruit as two pictures, plain and coated, and animates its slide, fade and coating.
 * SetSp must come first, as it gives both pictures their sprites and drawing order; the height
 * used for stacking is the plain one's.
 */
#include "minigames/tanghulu/TanghuluFruit.h"

#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace GamePlay {

namespace {

constexpr int LOWEST_ORDER = 42;

// A fall of the whole stick, slowed by each fruit that is on it already.
constexpr float FALL_DISTANCE = 10.2f;
constexpr float FALL_SECONDS = 0.65f;
constexpr float SLOWER_PER_FRUIT = 0.12f;

constexpr float BOUNCE_SCALE = 1.07f;
constexpr float BOUNCE_SECONDS = 0.1f;
constexpr float SETTLE_SECONDS = 0.06f;

} // namespace

void TanghuluFruit::SetSp(int index, Asset<Sprite> plain, Asset<Sprite> coated)
{
    _mySp->SetSprite(std::move(plain));
    _mySp->SetOrder(LOWEST_ORDER + index);
    _sugar->SetSprite(std::move(coated));
    // One above its own plain picture: the fruit at index 2 gets 44 and its sugar 45.
    _sugar->SetOrder(_mySp->Order() + 1);
    _sugar->SetNodeActive(false);
}

const Asset<Sprite>& TanghuluFruit::GetSugarSprite() const
{
    return _sugar->GetSprite();
}

float TanghuluFruit::Height() const
{
    return _mySp->Size().y;
}

float TanghuluFruit::MovingDown(float posY, int amount)
{
    Node& node = GetNode();
    const float share = (node.Position().y - posY) / FALL_DISTANCE;
    const float seconds = (1 + static_cast<float>(amount) * SLOWER_PER_FRUIT) * share * FALL_SECONDS;
    Sequence(node)
        .Then(node.TweenY(posY, seconds, Ease::InQuart))
        .Then(node.TweenScale(BOUNCE_SCALE, BOUNCE_SECONDS, Ease::OutQuad))
        .Then(node.TweenScale(1, SETTLE_SECONDS, Ease::InQuad));
    return seconds + BOUNCE_SECONDS + SETTLE_SECONDS;
}

Tween TanghuluFruit::FadeTo(float alpha, float seconds) const
{
    return _mySp->TweenAlpha(alpha, seconds, Ease::OutQuad);
}

void TanghuluFruit::ShowSugar(float duration, Action act) const
{
    // Clear before it is switched on, so the coat fades in over the plain picture.
    _sugar->SetColor(Color::White(0));
    _sugar->SetNodeActive(true);
    _sugar->TweenAlpha(1, duration, Ease::OutQuad).OnComplete(std::move(act));
    _glints->Play();
    Sounds().PlaySound("Sugar_coat");
}

void TanghuluFruit::Describe(Fields& fields)
{
    fields("mySp", _mySp)("sugar", _sugar)("glints", _glints);
}

} // namespace GamePlay
