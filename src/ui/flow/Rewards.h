#pragma once

#include "engine/scene/Node.h"

namespace CoreUI {

class MoneyUIController;
class RewardEffectController;

// Pays rewards with a shower of coins, and keeps the money labels on screen counting.
// A reward whose coins are still in the air when the game quits is paid then.
class Rewards : public Object {
public:
    Ref<RewardEffectController> rewardEffectController;

    void Connect();

    // With no start the coins come from the middle of the screen; with no target they fly to the topmost label.
    // The money is added while they fly, and the action runs when the last has landed.
    void AddMoneyEffect(int value, const Ref<Node>& startTf = {}, const Ref<Node>& finishTf = {},
                        const Action& actionOnComplete = {});

    // In drawing order. Rewards look for themselves each time, so a screen's label counts from its first frame.
    static std::vector<Ref<MoneyUIController>> FindMoneyUiControllerInScene(bool objectsInactive);

private:
    void Pay(int value);
    void PayAllInTheAir();

    std::vector<int> _inTheAir;
};

} // namespace CoreUI
