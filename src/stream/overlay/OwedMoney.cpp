/*
 * Keeps one running debt for its node. Each way of ending it goes through `Take`, which lowers the
 * debt first, so the same money is not paid twice.
 */
#include "stream/overlay/OwedMoney.h"

#include "core/data/DataBaseManager.h"
#include "ui/flow/UIManager.h"

#include <algorithm>

namespace CoreUI {

void OwedMoney::Add(int amount)
{
    _amount += amount;
    if (!IsActive())
        Settle();
}

void OwedMoney::PayWithCoins(int amount, Node& from, const Action& actionOnComplete)
{
    if (const int due = Take(amount); due > 0)
        Ui().rewards.AddMoneyEffect(due, from, {}, actionOnComplete);
}

void OwedMoney::Settle()
{
    if (const int due = Take(_amount); due > 0 && DataBaseManager::Instance())
        Db().wallet.AddMoney(due);
}

int OwedMoney::Take(int amount)
{
    // Capped at what is still owed: asking for 500 with 300 left takes 300, and after a settlement
    // it takes 0.
    const int taken = std::min(amount, _amount);
    _amount -= taken;
    return taken;
}

} // namespace CoreUI
