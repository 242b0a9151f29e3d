/*
 * Changes the stored balance and has the change counted out on screen, with additions and payments
 * sharing one path.
 */
#include "core/data/Wallet.h"

namespace DataCore {

namespace {

constexpr float OWN_LABEL_SECONDS = 0.75f;
constexpr float ALL_LABELS_SECONDS = 0.5f;

} // namespace

void Wallet::AddMoney(int value, const Ref<MoneyLabel>& moneyUi)
{
    Change(value, moneyUi);
}

bool Wallet::UseMoney(int value, const Ref<MoneyLabel>& moneyUi, const Action& actionSuccess,
                      const Action& actionFailed)
{
    if (GetMoney() < value) {
        actionFailed();
        return false;
    }
    // Paid before the success callback runs, so the callback already sees the reduced balance.
    Change(-value, moneyUi);
    actionSuccess();
    return true;
}

void Wallet::Change(int amount, const Ref<MoneyLabel>& moneyUi)
{
    const int before = GetMoney();
    _money.Add(amount);
    // The end value is read back because the balance is clamped: taking 80 from 50 counts down to
    // 0, not to -30.
    if (moneyUi)
        moneyUi->StartChangingMoney(OWN_LABEL_SECONDS, before, GetMoney());
    else
        changedWithoutLabel.Emit(ALL_LABELS_SECONDS, before, GetMoney());
}

} // namespace DataCore
