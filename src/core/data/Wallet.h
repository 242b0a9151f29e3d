#pragma once

#include "core/data/StoredInt.h"
#include "core/foundation/Config.h"
#include "engine/scene/Component.h"

#include <limits>

namespace DataCore {

// Something on screen that counts towards the balance when it changes.
class MoneyLabel : public Component {
public:
    virtual void StartChangingMoney(float time, int currentValue, int endValue) = 0;
};

// The player's money, which never falls below 0 and never overflows.
// A change is counted out by the label given or, without one, by whoever listens.
class Wallet {
public:
    int GetMoney() const { return _money.Get(); }
    void SetMoney(int money) { _money.Set(money); }

    void AddMoney(int value, const Ref<MoneyLabel>& moneyUi = {});
    // Short of money it changes nothing. It also answers whether it paid.
    bool UseMoney(int value, const Ref<MoneyLabel>& moneyUi = {}, const Action& actionSuccess = {},
                  const Action& actionFailed = {});

    // Seconds to count for, the old balance and the new.
    Signal<float, int, int> changedWithoutLabel;

private:
    void Change(int amount, const Ref<MoneyLabel>& moneyUi);

    StoredInt _money{CONFIG::KEY_MONEY, 0, 0, std::numeric_limits<int>::max()};
};

} // namespace DataCore
