#pragma once

#include "core/data/Wallet.h"
#include "core/foundation/Namespaces.h"

class Text;

namespace CoreUI {

// The player's money beside a coin. It counts to a new balance in about ten steps,
// and always ends on what is stored.
class MoneyUIController : public MoneyLabel {
public:
    Ref<Text> moneyTxt;
    // Where flying coins land.
    Ref<Node> moneyIcon;

    void Show();
    void StartChangingMoney(float time, int currentValue, int endValue) override;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { Show(); }

private:
    Routine Count(float time, int currentValue, int endValue);
};

} // namespace CoreUI
