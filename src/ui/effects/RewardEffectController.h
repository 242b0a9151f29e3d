#pragma once

#include "engine/content/Content.h"
#include "engine/scene/Component.h"

class Sprite;

namespace CoreUI {

class RewardEffectItem;

// The shower of coins that pays a reward: they fan out round the middle of the screen, then fly to their target.
// Rewards may overlap; each has coins of its own, and the effect is active while any is in the air.
class RewardEffectController : public Component {
public:
    // Called as the first coins turn for home, with the seconds until the last does, and the effect's two values.
    using PayAction = Callback<float, int, int>;

    // Between world points. The second form does nothing unless the value rises.
    void StartEffect(Vec2 start, Vec2 finish, PayAction act, Action completedAct);
    void StartEffect(int currentValue, int targetValue, Vec2 start, Vec2 finish, PayAction act, Action completedAct);

    // Timers that end with the effect, in game time or in frame ends; none runs the action at once.
    void StartDelayAction(float time, Action act) { After(time, std::move(act)); }
    void StartDelayAction(int frame, Action act) { AfterFrameEnds(frame, std::move(act)); }

    void Describe(Fields& fields) override;

private:
    struct Flight {
        float minTime;
        float maxTime;
    };

    void Launch(int currentValue, int targetValue, Vec2 start, Vec2 finish, PayAction act, Action completedAct);
    Flight RandomItemPos(Vec2 startPos, Vec2 targetPos);
    RewardEffectItem& FreeCoin();

    Asset<Sprite> _icon;
    std::vector<Ref<RewardEffectItem>> _lstItem;
    int _numberReleasedItems = 25;
    int _rewardsInTheAir = 0;
};

} // namespace CoreUI
