/*
 * Launches a batch of pooled coins and times two callbacks by their flights. Both StartEffect
 * forms lead to Launch, which has RandomItemPos send out the coins and return the shortest and the
 * longest flight; timers set from these run the pay action and then the completion. Overlapping
 * launches share `_rewardsInTheAir`, which keeps the node active until the last of them completes.
 */
#include "ui/effects/RewardEffectController.h"

#include "core/sound/SoundManager.h"
#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "ui/effects/RewardEffectItem.h"

#include <algorithm>

namespace CoreUI {

namespace {

constexpr float MIN_DIS = 100;
constexpr float MAX_DIS = 350;
constexpr float R_DIS = 120;

// The fan's radii: each at least R_DIS from the one before, so that neighbouring coins never pile up.
class Radii {
public:
    float Next()
    {
        if (_last < 0)
            return _last = Random::Float(MIN_DIS, MAX_DIS);
        // At least one side has room, as the range of 250 is wider than twice R_DIS: after 300 the
        // next radius lies in 100 to 180, after 150 in 270 to 350. Only between 220 and 230 are
        // both open, and `_prefersLow` then alternates.
        const bool hasLow = _last - R_DIS > MIN_DIS;
        const bool hasHigh = _last + R_DIS < MAX_DIS;
        const bool takeLow = hasLow && (!hasHigh || _prefersLow);
        _prefersLow = hasLow && hasHigh ? !_prefersLow : hasLow;
        return _last = takeLow ? Random::Float(MIN_DIS, _last - R_DIS) : Random::Float(_last + R_DIS, MAX_DIS);
    }

private:
    float _last = -1;
    bool _prefersLow = true;
};

} // namespace

void RewardEffectController::StartEffect(Vec2 start, Vec2 finish, PayAction act, Action completedAct)
{
    Launch(0, 0, start, finish, std::move(act), std::move(completedAct));
}

void RewardEffectController::StartEffect(int currentValue, int targetValue, Vec2 start, Vec2 finish, PayAction act,
                                         Action completedAct)
{
    // Without a rise neither action is called, and the node stays active just for rewards launched
    // before.
    if (currentValue < targetValue)
        Launch(currentValue, targetValue, start, finish, std::move(act), std::move(completedAct));
    else
        SetNodeActive(_rewardsInTheAir > 0);
}

void RewardEffectController::Describe(Fields& fields)
{
    fields("icon", _icon)("lstItem", _lstItem)("numberReleasedItems", _numberReleasedItems);
}

void RewardEffectController::Launch(int currentValue, int targetValue, Vec2 start, Vec2 finish, PayAction act,
                                    Action completedAct)
{
    ++_rewardsInTheAir;
    SetNodeActive(true);
    const Flight flight = RandomItemPos(GetNode().ToLocal(start), GetNode().ToLocal(finish));

    const auto pay = [=, act = std::move(act)] {
        act(flight.maxTime - flight.minTime, currentValue, targetValue);
        Sounds().PlaySound("Coin");
    };
    const auto complete = [this, completedAct = std::move(completedAct)] {
        SetNodeActive(--_rewardsInTheAir > 0);
        completedAct();
    };
    StartDelayAction(flight.minTime, {this, pay});
    // Flight times leave out the hang, so it is added here to reach the last landing. The pay
    // timer goes without it and fires HANG_SECONDS before the first landing.
    StartDelayAction(flight.maxTime + RewardEffectItem::HANG_SECONDS, {this, complete});
}

RewardEffectController::Flight RewardEffectController::RandomItemPos(Vec2 startPos, Vec2 targetPos)
{
    Flight flight{std::numeric_limits<float>::max(), 0};
    Radii radii;
    auto angle = static_cast<float>(Random::Int(0, 180));
    for (int i = 0; i < _numberReleasedItems; ++i) {
        RewardEffectItem& coin = FreeCoin();
        coin.SetData(startPos, Affine::From({0, 0}, angle).Point({radii.Next(), 0}), targetPos, _icon);
        coin.StartMoving();

        const float time = coin.GetDelayTime() + coin.GetTime1() + coin.GetTime2();
        flight = {std::min(flight.minTime, time), std::max(flight.maxTime, time)};
        angle += Random::Float(20, 28);
    }
    return flight;
}

RewardEffectItem& RewardEffectController::FreeCoin()
{
    // A landed coin is inactive and can fly again. If there is none, the first is cloned, so the
    // list must hold one from the start; SetData clears whatever the clone was doing.
    const auto free = std::ranges::find_if(_lstItem, [](const auto& coin) { return !coin->IsNodeActive(); });
    if (free != _lstItem.end())
        return **free;
    return *_lstItem.emplace_back(_lstItem.front()->GetNode().Clone(GetNode())->Get<RewardEffectItem>());
}

} // namespace CoreUI
