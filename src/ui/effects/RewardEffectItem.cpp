/*
 * Flies one coin through a tween sequence and switches its node off on landing, which marks it as
 * free for reuse. SetData must come before StartMoving, as it computes the times that the sequence
 * and the getters use.
 */
#include "ui/effects/RewardEffectItem.h"

#include "core/sound/SoundManager.h"
#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"

namespace CoreUI {

namespace {

// Time grows with distance: 350 units out take 0.35 s, 1000 units home take 0.18 s.
constexpr float SECONDS_PER_UNIT_OUT = 2.5f / 2500;
constexpr float SECONDS_PER_UNIT_HOME = 0.45f / 2500;

} // namespace

void RewardEffectItem::SetData(Vec2 startPos, Vec2 pos1, Vec2 pos2, const Asset<Sprite>& sprite)
{
    Box& coin = GetBox();
    coin.KillTweens();
    // Without a sprite the coin keeps the image it has.
    if (sprite) {
        const Ref<Image> image = coin.Get<Image>();
        image->SetSprite(sprite);
        image->SetNativeSize();
    }
    coin.SetAnchoredPosition(startPos);
    coin.SetScale(0);
    coin.SetActive(true);

    _pos1 = pos1;
    _pos2 = pos2;
    _delayTime = Random::Float(0.04f, 0.08f);
    _time1 = Distance(startPos, pos1) * SECONDS_PER_UNIT_OUT;
    _time2 = Distance(pos1, pos2) * SECONDS_PER_UNIT_HOME;
}

void RewardEffectItem::StartMoving()
{
    Box& coin = GetBox();
    Sequence(coin)
        .Then(coin.TweenScale(1, _time1))
        .With(coin.TweenAnchoredPosition(_pos1, _time1))
        .Pause(HANG_SECONDS)
        .Then(coin.TweenScale(_size2, _time2))
        .With(coin.TweenAnchoredPosition(_pos2, _time2))
        .Delay(_delayTime)
        .OnComplete(this, &RewardEffectItem::Land);
}

void RewardEffectItem::Describe(Fields& fields)
{
    fields("size2", _size2);
}

void RewardEffectItem::Land()
{
    Sounds().PlaySound("Money");
    SetNodeActive(false);
}

} // namespace CoreUI
