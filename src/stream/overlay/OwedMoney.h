#pragma once

#include "engine/scene/Component.h"

namespace CoreUI {

// Money that its node has promised the player and not yet sent flying.
// What is left when the node hides or the game quits goes straight into the wallet, so no donation is ever lost.
class OwedMoney : public Component {
public:
    // On a hidden node it is paid at once.
    void Add(int amount);

    // The two ways in which a debt ends in the player's sight: as coins, or as the debt of another node.
    void PayWithCoins(int amount, Node& from, const Action& actionOnComplete = {});
    void HandOn(int amount) { Take(amount); }

    void Settle();

protected:
    void OnDisable() override { Settle(); }
    void OnQuit() override { Settle(); }

private:
    int Take(int amount);

    int _amount = 0;
};

} // namespace CoreUI
