/*
 * Counts a single deadline down in frame time, then fires whichever action was chosen when the
 * deadline was set.
 */
#include "stream/overlay/GiftCycle.h"

#include "engine/base/Time.h"
#include "sdk/KS_Data.h"

#include <utility>

namespace CoreUI {

void GiftCycle::CountUpTime(float seconds)
{
    _realTime = seconds;
    _due = lower;
}

void GiftCycle::CountDownTime()
{
    _realTime = static_cast<float>(KestovaSDK::KS_Data::GetIntData("reward_gift_ingame_interval"));
    _due = raise;
}

void GiftCycle::Tick()
{
    if (!_due)
        return;
    _realTime -= Time::Delta();
    // Emptied before the call, because the action may set the next deadline itself.
    if (_realTime <= 0)
        std::exchange(_due, {})();
}

} // namespace CoreUI
