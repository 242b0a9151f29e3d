/*
 * Shows the stored balance, either at once or after a stepped count between two given values. A
 * new change first stops the count under way, so two counts never write to the text in turn.
 */
#include "ui/widgets/MoneyUIController.h"

#include "core/data/DataBaseManager.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Text.h"

namespace CoreUI {

namespace {

constexpr int COUNT_STEPS = 10;

} // namespace

void MoneyUIController::Show()
{
    moneyTxt->SetNumber(Db().wallet.GetMoney());
}

void MoneyUIController::StartChangingMoney(float time, int currentValue, int endValue)
{
    StopRoutines();
    // A difference below 10 would give Count an integer step of 0, and its loop would never come
    // nearer to the end.
    if (std::abs(endValue - currentValue) < COUNT_STEPS)
        Show();
    else
        Start(Count(time, currentValue, endValue));
}

void MoneyUIController::Describe(Fields& fields)
{
    fields("moneyTxt", moneyTxt)("moneyIcon", moneyIcon);
}

Routine MoneyUIController::Count(float time, int currentValue, int endValue)
{
    const int step = (endValue - currentValue) / COUNT_STEPS;
    // From 100 to 205 in one second, the step is 10 and the pause 10/105, about 0.095 seconds. The
    // loop shows 100 to 190 and stops at 200, where only 5 remain. Counting down, both differences
    // are negative and the pause stays positive.
    const float pause = time * static_cast<float>(step) / static_cast<float>(endValue - currentValue);
    while (std::abs(step) < std::abs(endValue - currentValue)) {
        moneyTxt->SetNumber(currentValue);
        co_await Wait::Seconds(pause);
        currentValue += step;
    }
    Show();
}

} // namespace CoreUI
